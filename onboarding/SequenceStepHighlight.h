#pragma once
// The highlight step view: a small popup beside one tagged control, the control outlined and the
// rest of the window dimmed, game time stopped while it shows. Armed by a highlight sequence it
// waits for a click on the target's pulse circle; as a step of a popup tour it opens at once.
// Its next controls end it (RenderEnd) and move the tour on. Every wait runs on real time.
#include "core/tours/OnboardingHighlightTarget.h"
#include "core/tours/EventSequence.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "onboarding/HighlightPlacement.h"
#include "onboarding/SequenceStepUI.h"
#include "records/OnboardingData.h"

#include <QPointer>

#include <functional>
#include <vector>

class OnboardingManager;

struct SequenceStepHighlightView {
    QPointer<Canvas> _popupCanvas, _fadeCanvas, _circleCanvas;
    QPointer<QWidget> _popup;
    QPointer<Image> _popupPointer;
    QPointer<Label> _title, _description;
    QPointer<Image> _outlinePosition;  // placed over the target and sized to it
    std::vector<QPointer<Image>> _fadeOverlays;  // above, below, left and right of the target
    std::vector<QPointer<Button>> _nextButtons;
    QPointer<Button> _nextOverlayButton;
    QPointer<Button> _closeButton;
};

class SequenceStepHighlight : public SequenceStepUI {
    Q_OBJECT
public:
    // Builds the view's three canvases over `view` (a scene's view) and its controller.
    static SequenceStepHighlight* Create(QWidget* view);
    explicit SequenceStepHighlight(SequenceStepHighlightView built);
    const SequenceStepHighlightView view;

    int _popupCanvasSortOrder = 2003;
    QPointF _popupMargin{0, 50};
    double _popupEdgeThresholdPercentage = 0.1;

    void ShowHighlight(OnboardingManager* manager, const QString& sequenceId, const SequenceStep& step,
                       bool isShowDirectly, bool isBypassCount, EventSequence::Action onShowPopup, float fadeDuration);
    void ShowHighlightCustom(OnboardingManager* manager, const QString& sequenceId, const QString& highlightId,
                             std::function<void()> onClick, float fadeDuration);
    void ShowHighlightPopup(const QString& sequenceId, const SequenceStep& step, OnboardingHighlightTarget* target,
                            bool isBypassCount);
    Task RenderStart(bool isPlayAnimation) override;
    Task RenderEnd(std::function<void()> callback) override;
    // Hides the view at once (a tour's close while it shows): time back, nothing marked.
    void Hide();

    bool IsShowing() const { return _showing; }
    bool HoldsTime() const { return _timeHold != 0; }
    const QString& CurrentSequenceId() const { return _currentSequenceId; }
    HighlightPlacement LastPlacement() const { return _placement; }

protected:
    void Awake() override;

private:
    void Place(OnboardingHighlightTarget* target);
    void SetSortOrders(int fade, int popup, int circle);
    void ReleaseTime();
    void EndWith(std::function<void()> callback);

    QPointer<OnboardingManager> _onboardingManager;
    SequenceStep _sequenceStep;
    EventSequence::Action _onShowPopup;
    float _fadeDuration = 0.1f;
    QRect _targetRect;
    QPointF _targetPos;
    QPointer<OnboardingHighlightTarget> _currentHighlightTarget;
    QString _currentSequenceId;
    bool _isBypassCount = false;
    bool _showing = false;
    long long _timeHold = 0;  // the view's own stop of game time, released exactly once
    HighlightPlacement _placement;
    TaskHandle _renderTask;
};
