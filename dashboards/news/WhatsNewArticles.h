#pragma once
// The news carousel: one article at a time with previous and next arrows, one step dot per
// article, a cross-fade between articles on unscaled time and an automatic advance every few
// seconds, which a manual change stops until the carousel is shown again. A blog article is
// read from its listing page; pictures are kept for the carousel's lifetime.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/OrgHomeRecords.h"
#include "ui/builder/BuilderItem.h"
#include "ui/steps/StepCircle.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <vector>

struct WhatsNewArticlesView {
    QPointer<Button> _articlePrevious, _articleNext, _articleButton;
    QPointer<Label> _articleTitle, _articleDescription, _articleButtonText;
    QPointer<Image> _articleImage;
    QPointer<QWidget> _stepCircleContainer;
    QPointer<Image> _articleOverlay;  // covers the card; faded in before and out after each change
};

class WhatsNewArticles : public Behaviour {
    Q_OBJECT
public:
    explicit WhatsNewArticles(WhatsNewArticlesView built) : view(std::move(built)) {}
    const WhatsNewArticlesView view;

    float _autoScrollArticleInterval = 5;
    float _fadeDuration = 0.1f;
    bool _useOrgArticles = true;  // "Admin" news, else "Coach"

    std::vector<NewsArticleInfo> _articles;
    std::vector<QPointer<StepCircle>> _stepCircles;
    QString _currentArticleUrl;
    int _currentArticleIndex = 0;
    bool _isArtcleLoaded = false;
    QHash<QString, QImage> _articleTextureCache;

    void SetupArticles();
    void SetArticleIndex(int index, bool isAutoScroll);
    void SetStepCircles(int count);
    bool IsAutoScrolling() const { return _autoScrollArticle.IsRunning(); }
    float OverlayAlpha() const;

    static Builder::Item Card(WhatsNewArticlesView& view);

protected:
    void Start() override { SetupArticles(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Setup();
    Task SetArticle(int index, bool isFirstSetup, bool isAutoScroll);
    Task ParseBlogArticle(int index);
    Task CacheArticleImage(int index);
    Task DisplayArticle(NewsArticleInfo article, float animationDuration);
    Task AutoScrollArticle();
    void FirstDisplay();
    void FadeOverlay(float alpha, float seconds);
    TaskHandle _autoScrollArticle;
    bool _started = false;  // Start has run: OnEnable after it shows the current article again
};
