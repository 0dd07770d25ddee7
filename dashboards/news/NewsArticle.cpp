/*
 * Loads a news card in one coroutine: a blog article is first replaced by what its page yields,
 * then the texts are shown, then the picture is fetched and the callback runs. A request that
 * merely fails lets the coroutine go on to the callback, while a dropped one ends it without
 * calling back.
 */
#include "dashboards/news/NewsArticle.h"

#include "core/net/APIUtils.h"
#include "core/shims/OpenURL.h"
#include "dashboards/news/NewsBlog.h"
#include "engine/widgets/RichText.h"
#include "ui/cursor/PointerCursor.h"

#include <QPixmap>

Task NewsArticle::Init(NewsArticleInfo article, std::function<void()> callback)
{
    co_await EndWith(this);
    // Kept before ParseBlog can replace the article, so ArticleUrl() still gives the address the
    // list supplied while the button opens the parsed link.
    _articleUrl = article.URL;
    _callback = std::move(callback);
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEvent(view._articleButton);
    if (NewsBlog::IsBlog(article)) {
        const ApiResult<QString> page = co_await APIUtils::Get<QString>(article.URL);
        if (page.IsDropped()) co_return;
        // A page that did not come still gives the card its built-in texts and the listing's link.
        article = NewsBlog::ParseBlog(article.URL, page ? page.Value() : QString(), false);
    }
    DisplayArticle(article);
    if (!article.MediaURL.trimmed().isEmpty()) {
        const ApiResult<QImage> picture = co_await APIUtils::Get<QImage>(article.MediaURL.trimmed());
        if (picture.IsDropped()) co_return;
        if (picture && !picture.Value().isNull()) FitImageToThumbnail(view._thumbnail, picture.Value());
    }
    if (_callback) _callback();
}

void NewsArticle::DisplayArticle(const NewsArticleInfo& article)
{
    // Texts from the service and from scraped pages show as written, never as markup.
    view._title->SetText(RichText::Literal(article.Title));
    view._description->SetText(RichText::Literal(article.Description));
    view._visitText->SetText(RichText::Literal(article.VisitText + QStringLiteral(" >")));
    // Without this, showing a second article would leave the button opening both links.
    view._articleButton->onClick.RemoveAllListeners();
    view._articleButton->onClick.AddListener(this, [url = article.URL] { OpenURL::OpenStatic(url); });
}

void NewsArticle::FitImageToThumbnail(Image* image, const QImage& picture)
{
    // A null picture leaves the image as it was.
    if (!image || picture.isNull() || picture.height() == 0) return;
    image->SetSprite(QPixmap::fromImage(picture));
    image->setVisible(true);
}
