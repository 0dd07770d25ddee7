#pragma once
// One news card of the organisation home: title, description, picture and a link button. A
// blog article reads its title, link and picture from the blog's listing page. The card calls
// back once it is complete, also when its page or picture could not be had (it then shows
// what it has), so the home's list never waits for ever.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/OrgHomeRecords.h"

#include <QImage>
#include <QPointer>
#include <functional>

struct NewsArticleView {
    QPointer<Button> _articleButton;
    QPointer<Label> _title, _description, _visitText;
    QPointer<Image> _thumbnail;
};

class NewsArticle : public Behaviour {
    Q_OBJECT
public:
    explicit NewsArticle(NewsArticleView built) : view(std::move(built)) {}
    const NewsArticleView view;

    // The card's loading, for the list's owner to start: a card that is not shown yet (its page
    // hidden) still completes. It ends with the card.
    Task Init(NewsArticleInfo article, std::function<void()> callback);
    void DisplayArticle(const NewsArticleInfo& article);
    // Shows a downloaded picture whole in the image, keeping its aspect ratio.
    static void FitImageToThumbnail(Image* image, const QImage& picture);
    QString ArticleUrl() const { return _articleUrl; }

private:
    QString _articleUrl;
    std::function<void()> _callback;
};
