#pragma once
// A row (or column) of slides that slides smoothly to the chosen one: each slide a heading
// ("PHASE 3"), a subtitle, an optional info hover and "see more" button with the details
// popup, and a progress slider. Slides are made from the carousel's slide template when it
// first needs them and reused by index after that; at rest only the current slide is drawn.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/builder/BuilderItem.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QPointer>
#include <functional>
#include <vector>

class PopupDetails;

struct CarouselSlideView {
    QPointer<QWidget> root;
    QPointer<Label> title, subTitle;
    QPointer<QWidget> infoMark;  // optional: the info hover's mark
    QString infoText;            // the info hover's text; empty: no hover
    QPointer<Button> seeMore;              // optional
    QPointer<Slider> slider;               // optional, 0 to 100
    QPointer<Label> sliderText;
};

struct CarouselView {
    QPointer<QWidget> viewport;  // clips the strip to one slide
    QPointer<QWidget> strip;     // holds the slides; its offset is the inset
    QPointer<Button> leftArrow, rightArrow;
    // Builds one slide's tree and binds its widgets.
    std::function<Builder::Item(CarouselSlideView&)> slideTemplate;
    int slideWidth = 0, slideHeight = 0;
};

// The info hover of the shown slide: one tooltip for the carousel, over its viewport, with the
// current slide's text (a hover per slide would cost every resting frame a component each).

class Carousel : public Behaviour {
    Q_OBJECT
public:
    explicit Carousel(CarouselView built) : view(std::move(built)) {}
    const CarouselView view;

    int CurrentSlide = 0;
    float Speed = 5;
    bool IsVertical = false;
    QString Title = QStringLiteral("PHASE");
    QPointer<::PopupDetails> PopupDetails;
    QPointer<TooltipHoverItem> InfoHover;
    int TotalSlides = 0;

    void AddSlide(const QString& text, int sessionsComplete, int sessionsTotal, const QString& description, bool textOnly);
    void SetSlide(int index, const QString& text, int sessionsComplete, int sessionsTotal, const QString& description,
                  bool textOnly);
    // Moves to slide `slide`.
    void SetSlide(int slide);
    void NextSlide();
    void PreviousSlide();
    void DeactiveSlidesAfterIndex(int index);
    void SetArrowsInteractivity();

    // The motion: the strip's inset now, where it goes, whether it is on its way.
    int Inset() const;
    int TargetInset() const { return _targetInset; }
    bool IsMoving() const { return _moving; }
    int Step() const { return IsVertical ? view.slideHeight : view.slideWidth; }
    const std::vector<CarouselSlideView>& Slides() const { return _slides; }
    // Whether slide i is drawn (its own layer switched on).
    bool IsSlideDrawn(int index) const;
    // The slider label's text for a phase's progress.
    static QString RemainingText(int sessionsComplete, int sessionsTotal);
    static float Progress(int sessionsComplete, int sessionsTotal);

protected:
    void Start() override { SetArrowsInteractivity(); }
    void Update() override;

private:
    CarouselSlideView& SlideAt(int index);
    void Place(int index);
    void SetInset(int inset);
    void DrawSlides();
    void ShowInfoOf(int index);
    std::vector<CarouselSlideView> _slides;
    std::vector<bool> _inUse;
    int _targetInset = 0;
    float _value = 0;
    bool _moving = false;
};
