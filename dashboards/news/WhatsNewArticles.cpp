/*
 * Shows the service's news one article at a time behind an overlay that covers each change and
 * then fades away. SetupArticles resets the widgets and starts Setup, which fetches the list and
 * starts one loading task per article. Arrows, dots and the auto-scroll all go through
 * SetArticleIndex to SetArticle, which moves the index and the dots and leaves texts, picture and
 * uncovering to DisplayArticle. The tasks share _articles, the current index and a picture cache
 * keyed by trimmed address, so they read these afresh after a wait.
 */
#include "dashboards/news/WhatsNewArticles.h"

#include "core/net/APIUtils.h"
#include "core/shims/OpenURL.h"
#include "dashboards/news/NewsArticle.h"
#include "dashboards/news/NewsBlog.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/RichText.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/steps/StepDot.h"

#include <QLayout>

float WhatsNewArticles::OverlayAlpha() const { return float(view._articleOverlay->Tint().alphaF()); }

void WhatsNewArticles::FadeOverlay(float alpha, float seconds) { view._articleOverlay->CrossFadeAlpha(alpha, seconds, true); }

// Covers the card at once and removes arrows and dots, so nothing can be stepped through until
// Setup has the list.
void WhatsNewArticles::SetupArticles()
{
    _started = true;
    view._articleOverlay->setVisible(true);
    FadeOverlay(1, 0);
    view._articlePrevious->setVisible(false);
    view._articleNext->setVisible(false);
    SetStepCircles(0);
    view._articleButton->onClick.RemoveAllListeners();
    // Reads _currentArticleUrl at the click, so the listener need not be replaced when
    // DisplayArticle changes the article.
    view._articleButton->onClick.AddListener(this, [this] { OpenURL::OpenStatic(_currentArticleUrl); });
    StartTask(Setup());
}

Task WhatsNewArticles::Setup()
{
    const QString path = (_useOrgArticles ? QStringLiteral("Admin") : QStringLiteral("Coach")) + QStringLiteral("/GetNewsArticles");
    const ApiResult<NewsArticleData> reply = co_await APIUtils::Get<NewsArticleData>(path);
    // A failed list or one without data leaves the carousel covered and without arrows.
    if (!reply || !reply.Value().Data) co_return;
    _articles = reply.Value().Data->Articles;
    const bool firstIsBlog = !_articles.empty() && NewsBlog::IsBlog(_articles.front());
    SetStepCircles(int(_articles.size()));
    if (_articles.size() >= 2) {
        // The old listeners go first because SetupArticles can run again, and a doubled listener
        // would move two articles per press.
        view._articlePrevious->onClick.RemoveAllListeners();
        view._articleNext->onClick.RemoveAllListeners();
        // The index may leave the range here, as SetArticle wraps it.
        view._articlePrevious->onClick.AddListener(this, [this] { SetArticleIndex(_currentArticleIndex - 1, false); });
        view._articleNext->onClick.AddListener(this, [this] { SetArticleIndex(_currentArticleIndex + 1, false); });
        view._articlePrevious->setVisible(true);
        view._articleNext->setVisible(true);
    }
    for (int i = 0; i < int(_articles.size()); ++i) {
        // A blog's picture address is known once its page has been parsed, so ParseBlogArticle
        // starts the picture's task itself.
        if (NewsBlog::IsBlog(_articles[std::size_t(i)])) StartTask(ParseBlogArticle(i));
        else StartTask(CacheArticleImage(i));
    }
    // A blog in first place has no texts of its own to show yet, so its display waits for
    // ParseBlogArticle. An empty list also enters this branch, and SetArticle then returns with
    // the overlay still up.
    if (!firstIsBlog) {
        _isArtcleLoaded = true;
        StartTask(SetArticle(_currentArticleIndex, true, false));
    }
}

Task WhatsNewArticles::ParseBlogArticle(int index)
{
    // Copied before the wait, because a new Setup can replace _articles meanwhile; for the same
    // reason the index is checked again afterwards.
    const QString url = _articles[std::size_t(index)].URL;
    const ApiResult<QString> page = co_await APIUtils::Get<QString>(url);
    // A page that did not come keeps the service's record (the first then stays covered).
    if (!page || index >= int(_articles.size())) co_return;
    _articles[std::size_t(index)] = NewsBlog::ParseBlog(url, page.Value(), true);
    StartTask(CacheArticleImage(index));
    // With a picture, CacheArticleImage makes the first display once the download is in. Without
    // one it returns early, so the display is started here.
    if (index == 0 && _articles.front().MediaURL.trimmed().isEmpty()) FirstDisplay();
}

Task WhatsNewArticles::CacheArticleImage(int index)
{
    const QString address = _articles[std::size_t(index)].MediaURL.trimmed();
    if (address.isEmpty()) co_return;
    const ApiResult<QImage> picture = co_await APIUtils::Get<QImage>(address);
    if (!picture || picture.Value().isNull()) co_return;
    // Another article with the same address, or DisplayArticle itself, may have stored the picture
    // during the wait.
    if (!_articleTextureCache.contains(address)) _articleTextureCache.insert(address, picture.Value());
    if (index == 0) FirstDisplay();
}

// The flag is set before the visibility test because OnEnable relies on it to display a card that
// was hidden when its content arrived. The current index is used, not 0, since the user may
// already have moved on.
void WhatsNewArticles::FirstDisplay()
{
    _isArtcleLoaded = true;
    if (IsActiveAndEnabled()) {
        StartTask(SetArticle(_currentArticleIndex, true, false));
    } else {
        // Hidden: covered now; showing it again displays the current article (OnEnable).
        FadeOverlay(1, 0);
    }
}

// Replaces all dots; a count of 0 or 1 leaves none. SetArticle checks the size of the list before
// it touches a dot, so an empty list is a normal state.
void WhatsNewArticles::SetStepCircles(int count)
{
    for (const QPointer<StepCircle>& dot : _stepCircles)
        if (dot) Engine::Destroy(dot->Host());
    _stepCircles.clear();
    if (count > 1) {
        for (int i = 0; i < count; ++i) {
            StepCircle* dot = StepDot::Make(view._stepCircleContainer);
            // Each dot passes its own position, which counts as a manual change.
            dot->Init(i, [this](int at) { SetArticleIndex(at, false); });
            _stepCircles.push_back(dot);
        }
        _stepCircles.front()->SetActive(true, _fadeDuration);
    }
    // Done last, so that the new dots are already children of the container.
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(view._stepCircleContainer);
}

// With isFirstSetup the current article is displayed anew: the overlay closes at once, an
// unchanged index is accepted, no old dot is switched off, and the auto-scroll starts unless it is
// running. Otherwise it is a move from the current article to another.
Task WhatsNewArticles::SetArticle(int index, bool isFirstSetup, bool isAutoScroll)
{
    if (isFirstSetup && !_autoScrollArticle.IsRunning()) _autoScrollArticle = StartTask(AutoScrollArticle());
    const int count = int(_articles.size());
    if (count == 0) co_return;
    if (index == _currentArticleIndex && !isFirstSetup) co_return;
    // With three articles, stepping back from 0 passes -1 and lands on 2, and stepping on from 2
    // passes 3 and lands on 0.
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    if (!isFirstSetup && _currentArticleIndex < int(_stepCircles.size()) && _stepCircles[std::size_t(_currentArticleIndex)])
        _stepCircles[std::size_t(_currentArticleIndex)]->SetActive(false, _fadeDuration);
    if (index < int(_stepCircles.size()) && _stepCircles[std::size_t(index)])
        _stepCircles[std::size_t(index)]->SetActive(true, _fadeDuration);
    // Set before the wait below, so quick presses add up: two on "next" from article 0 reach
    // article 2.
    _currentArticleIndex = index;
    // A manual change fades twice as fast. With a _fadeDuration of 1, it covers in 0.5 and
    // uncovers in 1, against 1 and 2 for the auto-scroll.
    const float d = isAutoScroll ? _fadeDuration : _fadeDuration / 2;
    if (!isFirstSetup) {
        FadeOverlay(1, d);
        co_await WaitSecondsRealtime(_fadeDuration / 2);
    } else {
        FadeOverlay(1, 0);
    }
    // A later change may have moved on meanwhile: the last display wins.
    StartTask(DisplayArticle(_articles[std::size_t(_currentArticleIndex)], 2 * d));
}

// Takes the article by value because _articles can change while the picture is being fetched.
Task WhatsNewArticles::DisplayArticle(NewsArticleInfo article, float t)
{
    view._articleTitle->SetText(RichText::Literal(article.Title));
    view._articleDescription->SetText(RichText::Literal(article.Description));
    view._articleButtonText->SetText(RichText::Literal(article.VisitText));
    // Changes together with the texts, so the button opens the article that is named on the card.
    _currentArticleUrl = article.URL;
    const QString address = article.MediaURL.trimmed();
    if (!address.isEmpty() && !_articleTextureCache.contains(address)) {
        const ApiResult<QImage> picture = co_await APIUtils::Get<QImage>(address);
        // A picture that fails leaves the card covered until the next change.
        if (!picture || picture.Value().isNull()) co_return;
        if (!_articleTextureCache.contains(address)) _articleTextureCache.insert(address, picture.Value());
    }
    if (!address.isEmpty()) NewsArticle::FitImageToThumbnail(view._articleImage, _articleTextureCache.value(address));
    FadeOverlay(0, t);
}

void WhatsNewArticles::SetArticleIndex(int index, bool isAutoScroll)
{
    // A manual change ends the auto-scroll until a display with isFirstSetup starts it again, as
    // OnEnable does. The auto-scroll passes true, since false would stop the very task that is
    // making the call.
    if (!isAutoScroll) {
        _autoScrollArticle.Stop();
        _autoScrollArticle = TaskHandle();
    }
    StartTask(SetArticle(index, false, isAutoScroll));
}

Task WhatsNewArticles::AutoScrollArticle()
{
    // With fewer than two articles there is nothing to turn to, so the task ends at once.
    if (_articles.size() <= 1) co_return;
    for (;;) {
        co_await WaitSecondsRealtime(_autoScrollArticleInterval);
        SetArticleIndex(_currentArticleIndex + 1, true);
    }
}

void WhatsNewArticles::OnEnable()
{
    // Covers and redisplays the current article and restarts the auto-scroll that OnDisable
    // stopped. Before the first article is ready it does nothing, and FirstDisplay or Setup does
    // the showing later.
    if (_started && _isArtcleLoaded) StartTask(SetArticle(_currentArticleIndex, true, false));
}

void WhatsNewArticles::OnDisable()
{
    _autoScrollArticle.Stop();
    _autoScrollArticle = TaskHandle();
}

// Builds the card and binds its widgets into v. The overlay shares a Stack with the picture, the
// texts and the link, whereas arrows and dots sit in a Row of their own and stay uncovered during
// a change. The picture starts hidden and is made visible by NewsArticle::FitImageToThumbnail.
Builder::Item WhatsNewArticles::Card(WhatsNewArticlesView& v)
{
    using namespace Builder;
    return Builder::Card(SurfaceStyles::Panel(),
                         {Text(QStringLiteral("What's new"), TextStyles::SectionTitle()),
                          Stack{Column{Picture().KeepAspect().FixedHeight(Sizes::NewsCarouselPicture).Visible(false).Bind(v._articleImage),
                                       Text(QString(), TextStyles::BodyStrong().WithWrap()).Name("CarouselTitle").Bind(v._articleTitle),
                                       Text(QString(), TextStyles::Small().WithWrap()).Name("CarouselDescription").Bind(v._articleDescription),
                                       Stack{Text(QString(), TextStyles::Link()).Bind(v._articleButtonText),
                                             PushButton(QString(), ButtonStyles::Ghost()).Name("CarouselArticleButton").Bind(v._articleButton)}}
                                    .Spacing(Space::XS)
                                    .Margins(0),
                                Picture().Color(Palette::Surface()).Name("CarouselOverlay").Bind(v._articleOverlay)},
                          Row{PushButton(QStringLiteral("\u2039"), ButtonStyles::Ghost()).Name("CarouselPrevious").Bind(v._articlePrevious), Spacer(),
                              Row{}.Spacing(Space::XS).Name("CarouselDots").Bind(v._stepCircleContainer), Spacer(),
                              PushButton(QStringLiteral("\u203A"), ButtonStyles::Ghost()).Name("CarouselNext").Bind(v._articleNext)}
                              .Spacing(Space::S)})
        .Margins(Insets::Section)
        .Spacing(Space::S)
        .Name("WhatsNewArticles");
}
