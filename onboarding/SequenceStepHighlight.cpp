/*
 * Points the user at one control of a scene: it dims the window around it, frames it and puts a
 * small card with an arrow beside it. A step either waits for a click on the target's pulse circle
 * or opens straight away, and both routes meet in ShowHighlightPopup, which keeps the step's state
 * and starts RenderStart. RenderStart spreads its work over several frames, because Place has to
 * measure widgets that are already laid out. RenderEnd fades the view out before it reports back.
 * Both share one task handle, and a pause id tells whether this view is holding game time.
 */
#include "onboarding/SequenceStepHighlight.h"

#include "core/edit/DataEditManager.h"
#include "core/net/ApiSession.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/TourIconButton.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/theme/TourStyles.h"

#include <QLayout>
#include <QtGlobal>

namespace {
QString StepText(const std::optional<MultiLanguageText>& text)
{
    // The service writes line breaks as the two characters backslash and n.
    return text ? text->GetCurrentLangText().replace(QStringLiteral("\\n"), QStringLiteral("\n")) : QString();
}

// The canvas starts hidden, so a view that has been built but not used covers nothing; RenderStart
// turns it on.
Canvas* MakeCanvas(QWidget* view, const QString& name)
{
    auto* canvas = new Canvas(view, -1);
    canvas->setObjectName(name);
    canvas->hide();
    return canvas;
}
}

SequenceStepHighlight* SequenceStepHighlight::Create(QWidget* host)
{
    using namespace Builder;
    SequenceStepHighlightView v;
    v._fadeCanvas = MakeCanvas(host, QStringLiteral("HighlightFade"));
    // The order of these four panels matters: Place matches them by index to the areas above,
    // below, left and right of the target.
    for (int i = 0; i < 4; ++i) {
        auto* dim = new Image(v._fadeCanvas);
        dim->setObjectName(QStringLiteral("HighlightDim"));
        dim->SetColor(TourStyles::Dim());
        v._fadeOverlays.push_back(dim);
    }
    v._circleCanvas = MakeCanvas(host, QStringLiteral("HighlightOutline"));
    // RenderStart gives this canvas the highest sort order of the three, so with hit testing on it
    // would take the clicks meant for the card under it.
    v._circleCanvas->SetHitTesting(false);
    v._outlinePosition = new Image(v._circleCanvas);
    v._outlinePosition->setObjectName(QStringLiteral("HighlightOutlineFrame"));
    v._outlinePosition->SetColor(Palette::Transparent());
    v._outlinePosition->SetBorder(TourStyles::Outline(), TourStyles::OutlineWidth());
    v._outlinePosition->setAttribute(Qt::WA_TransparentForMouseEvents);

    v._popupCanvas = MakeCanvas(host, QStringLiteral("HighlightPopup"));
    // Behind the popup, over the whole window: nothing under it takes a click meanwhile.
    v._nextOverlayButton = new Button(QString(), v._popupCanvas);
    v._nextOverlayButton->setObjectName(QStringLiteral("HighlightOverlayButton"));
    v._nextOverlayButton->SetStyle(ButtonStyles::Ghost());
    v._nextOverlayButton->setFocusPolicy(Qt::NoFocus);
    v._nextOverlayButton->hide();
    v._popupPointer = new Image(v._popupCanvas);
    v._popupPointer->setObjectName(QStringLiteral("HighlightPointer"));
    v._popupPointer->SetColor(Palette::Surface());
    // A square turned by 45 degrees pushes a corner out past the card's edge; the card covers the
    // rest, so it reads as an arrow.
    v._popupPointer->SetRotation(45);
    v._popupPointer->setFixedSize(Sizes::HighlightPointer, Sizes::HighlightPointer);
    // Receives the button through Bind while the card is built, which is why it is read after the
    // Make call.
    QPointer<Button> next;
    v._popup = Card(SurfaceStyles::Card(),
                    {Row{Text(QString(), TextStyles::SectionTitle().WithWrap()).Stretch(1).Name(QStringLiteral("Title")).Bind(v._title),
                         TourIconButton(QStringLiteral("CloseButton"), QStringLiteral("close"), v._closeButton)}
                         .Margins(Insets::None),
                     Text(QString(), TextStyles::Body().WithWrap()).Name(QStringLiteral("Description")).Bind(v._description),
                     Row{Spacer(), PushButton(QStringLiteral("NEXT"), ButtonStyles::Primary())
                                       .FixedHeight(Sizes::ActionHeight)
                                       .Name(QStringLiteral("NextButton"))
                                       .Bind(next)}
                         .Margins(Insets::None)})
                   .Name(QStringLiteral("SequenceStepHighlight"))
                   .FixedWidth(Sizes::HighlightPopup)
                   .Make(v._popupCanvas);
    // The popup's own next control and its close end the step.
    v._nextButtons = {next, v._closeButton};
    // The controller keeps the view as a const member, so every widget must be in the struct
    // before it is moved in here.
    auto* highlight = new SequenceStepHighlight(std::move(v));
    // On the scene's view, which stays active while its canvases come and go.
    Engine::AttachComponent(host, highlight);
    return highlight;
}

SequenceStepHighlight::SequenceStepHighlight(SequenceStepHighlightView built) : view(std::move(built)) {}

void SequenceStepHighlight::Awake()
{
    if (view._popupCanvas) Engine::SetActive(view._popupCanvas, false);
    if (view._nextOverlayButton) Engine::SetActive(view._nextOverlayButton, false);
    if (PointerCursor* cursors = PointerCursor::Instance())
        if (view._closeButton) cursors->AssignHoverEvent(view._closeButton);
}

// Opens the step directly, or arms the target and leaves the opening to a click on its pulse
// circle. The direct route works without a target too, with a null one passed on; the armed route
// does nothing visible when the manager has no target for the step's HighlightId.
void SequenceStepHighlight::ShowHighlight(OnboardingManager* manager, const QString& sequenceId,
                                          const SequenceStep& step, bool isShowDirectly, bool isBypassCount,
                                          EventSequence::Action onShowPopup, float fadeDuration)
{
    _onboardingManager = manager;
    // Stored before either route goes on, because ShowHighlightPopup is what calls it.
    _onShowPopup = std::move(onShowPopup);
    _fadeDuration = fadeDuration;
    OnboardingHighlightTarget* target = manager ? manager->HighlightTarget(step.HighlightId) : nullptr;
    if (isShowDirectly) {
        ShowHighlightPopup(sequenceId, step, target, isBypassCount);
    } else if (target) {
        target->SequenceId = sequenceId;
        target->SetActive(true);
        // The click can come long after this call, so the target is held weakly; if it has been
        // destroyed by then, ShowHighlightPopup gets null.
        QPointer<OnboardingHighlightTarget> armed = target;
        target->SetPulseCircleOnClick([this, sequenceId, step, armed, isBypassCount] {
            ShowHighlightPopup(sequenceId, step, armed, isBypassCount);
        });
    }
    // Stays dead until RenderStart reaches its second stage and turns it on again.
    if (view._nextOverlayButton) view._nextOverlayButton->SetInteractable(false);
}

// Arms a target without a card: a click on its pulse circle switches the target off and runs the
// caller's function. No step is stored and no render task starts, so neither game time nor the
// seen mark is touched.
void SequenceStepHighlight::ShowHighlightCustom(OnboardingManager* manager, const QString& sequenceId,
                                                const QString& highlightId, std::function<void()> onClick,
                                                float fadeDuration)
{
    _onboardingManager = manager;
    _fadeDuration = fadeDuration;
    OnboardingHighlightTarget* target = manager ? manager->HighlightTarget(highlightId) : nullptr;
    if (target) {
        target->SequenceId = sequenceId;
        target->SetActive(true);
        QPointer<OnboardingHighlightTarget> armed = target;
        target->SetPulseCircleOnClick([armed, onClick] {
            // Disarmed before the caller's function runs, so a function that arms the same target
            // again is not undone afterwards.
            if (armed) armed->SetActive(false);
            if (onClick) onClick();
        });
    }
    if (view._nextOverlayButton) view._nextOverlayButton->SetInteractable(false);
}

// Where the direct and the clicked route meet. It stores what RenderStart and RenderEnd read
// later, fills the card, tells the caller that the popup is opening and starts the render.
void SequenceStepHighlight::ShowHighlightPopup(const QString& sequenceId, const SequenceStep& step,
                                               OnboardingHighlightTarget* target, bool isBypassCount)
{
    _sequenceStep = step;
    _currentHighlightTarget = target;
    _currentSequenceId = sequenceId;
    _isBypassCount = isBypassCount;
    const QString title = StepText(step.Title);
    if (view._title) {
        view._title->SetText(title);
        // A blank title is switched off rather than left as an empty line above the description.
        Engine::SetActive(view._title, !title.trimmed().isEmpty());
    }
    if (view._description) view._description->SetText(StepText(step.Description));
    if (_onShowPopup) _onShowPopup();
    // An earlier RenderEnd may still be waiting out its fade; left running, it would switch the
    // canvases off under the new step.
    _renderTask.Stop();
    _renderTask = StartTask(RenderStart(true));
}

void SequenceStepHighlight::SetSortOrders(int fade, int popup, int circle)
{
    if (view._fadeCanvas) view._fadeCanvas->SetSortOrder(fade);
    if (view._popupCanvas) view._popupCanvas->SetSortOrder(popup);
    if (view._circleCanvas) view._circleCanvas->SetSortOrder(circle);
}

// Shows the step in three stages with a frame between them. isPlayAnimation decides both the fade
// of the dim panels and whether game time is stopped.
Task SequenceStepHighlight::RenderStart(bool isPlayAnimation)
{
    // Stage 1: laid out under the screen first, so nothing shows in the wrong place.
    _showing = true;
    SetSortOrders(-1, -1, -1);
    for (Canvas* canvas : {view._fadeCanvas.data(), view._circleCanvas.data(), view._popupCanvas.data()})
        if (canvas) Engine::SetActive(canvas, true);
    if (view._nextOverlayButton) Engine::SetActive(view._nextOverlayButton, true);
    for (const QPointer<Image>& dim : view._fadeOverlays)
        if (dim) {
            // Reset to transparent at once, then faded in, so the fade starts from zero whatever
            // an earlier step left behind.
            dim->CrossFadeAlpha(0, 0, true);
            dim->CrossFadeAlpha(1, isPlayAnimation ? _fadeDuration : 0, true);
        }
    // The canvases have just been switched on; this frame lets them settle before Place measures
    // the card.
    co_await NextFrame();

    // Stage 2: the next controls, the outline and the popup placed.
    if (view._nextOverlayButton) view._nextOverlayButton->SetInteractable(true);
    for (const QPointer<Button>& next : view._nextButtons)
        if (next) {
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener(this, [this] {
                // Copied weakly into the callback, which runs after the fade, when the manager may
                // be gone.
                QPointer<OnboardingManager> manager = _onboardingManager;
                // A click can land before the third stage. Stopping RenderStart here keeps it from
                // taking the time hold after RenderEnd has already given time back.
                _renderTask.Stop();
                _renderTask = StartTask(RenderEnd([manager] {
                    if (manager) manager->NextStep();
                }));
            });
        }
    if (_onboardingManager)
        if (OnboardingHighlightTarget* target = _onboardingManager->HighlightTarget(_sequenceStep.HighlightId))
            Place(target);
    co_await NextFrame();

    // Stage 3: above everything, the target disarmed, game time stopped.
    SetSortOrders(_popupCanvasSortOrder, _popupCanvasSortOrder + 1, _popupCanvasSortOrder + 2);
    if (_currentHighlightTarget) _currentHighlightTarget->SetActive(false);
    // A step opened while the previous one still holds time keeps that hold. A second one would
    // overwrite the id, and the first could no longer be released.
    if (isPlayAnimation && !_timeHold) _timeHold = Time::HoldPause();
}

// Puts the outline, the dim panels, the card and its arrow around the target. It gives up early if
// the target's control, its window or the host is not there, leaving the geometry as it was.
void SequenceStepHighlight::Place(OnboardingHighlightTarget* target)
{
    QWidget* control = target->RectTransform();
    QWidget* window = target->Window();
    QWidget* host = view._popupCanvas ? view._popupCanvas->parentWidget() : nullptr;
    if (!control || !window || !host) return;
    // Carries just the size; the position comes from _targetPos, the target's centre.
    _targetRect = QRect(QPoint(0, 0), control->size());
    _targetPos = target->WorldPosition();
    // World (window centre, y up) to the canvases' own coordinates.
    const auto toLocal = [&](QPointF world) {
        // In a window of 1000 by 800, world (100, 50) becomes (600, 350): 500 + 100 across and 400
        // - 50 down.
        const QPointF inWindow(window->width() / 2.0 + world.x(), window->height() / 2.0 - world.y());
        return QPointF(host->mapFrom(window, inWindow.toPoint()));
    };
    const QPointF centre = toLocal(_targetPos);
    // A target of 100 by 40 centred at (600, 350) gives left 550 and top 330.
    const QRect outline(int(centre.x() - _targetRect.width() / 2.0), int(centre.y() - _targetRect.height() / 2.0),
                        _targetRect.width(), _targetRect.height());
    if (view._outlinePosition) view._outlinePosition->setGeometry(outline);
    const QRect all = host->rect();
    // Upper and lower panels take the full width, side panels just the outline's height, so no two
    // overlap and dim twice. QRect's right and bottom are inclusive, hence the + 1: in a 1000 by
    // 800 host that outline ends at 649 and 369, so the right panel is 350 wide from 650 and the
    // lower one 430 high from 370.
    const std::vector<QRect> dims = {QRect(all.left(), all.top(), all.width(), outline.top() - all.top()),
                                     QRect(all.left(), outline.bottom() + 1, all.width(), all.bottom() - outline.bottom()),
                                     QRect(all.left(), outline.top(), outline.left() - all.left(), outline.height()),
                                     QRect(outline.right() + 1, outline.top(), all.right() - outline.right(), outline.height())};
    // A target reaching past the host's edge makes a width or height negative, such as an outline
    // top of -10; normalized turns that into a valid rectangle.
    for (std::size_t i = 0; i < view._fadeOverlays.size() && i < dims.size(); ++i)
        if (view._fadeOverlays[i]) view._fadeOverlays[i]->setGeometry(dims[i].normalized());
    if (view._nextOverlayButton) view._nextOverlayButton->setGeometry(all);

    if (!view._popup) return;
    view._popup->adjustSize();
    // Its wrapped texts need the height for its fixed width, which adjustSize does not ask.
    if (QLayout* layout = view._popup->layout()) {
        const int height = layout->totalHeightForWidth(view._popup->width());
        if (height > 0) view._popup->resize(view._popup->width(), height);
    }
    // Filled after the resize above, because the placement depends on the card's final size.
    HighlightPlacementInput in;
    in.targetWorld = _targetPos;
    in.screenX = target->ScreenX();
    in.screenWidth = window->width();
    in.target = _targetRect.size();
    in.popup = view._popup->size();
    in.margin = _popupMargin;
    in.position = target->Position;
    in.edgeThreshold = _popupEdgeThresholdPercentage;
    _placement = PlaceHighlightPopup(in);
    // The offset is in world units with y up, so it is added before the conversion: an offset of
    // (0, 120) from (100, 50) lands at (600, 230), above the target.
    const QPointF popupCentre = toLocal(_targetPos + _placement.offset);
    const QSize size = view._popup->size();
    view._popup->move(int(popupCentre.x() - size.width() / 2.0), int(popupCentre.y() - size.height() / 2.0));
    view._popup->raise();
    if (view._popupPointer) {
        // The pointer's position is from the popup's centre, y up; drawn under the card.
        const QPointF at = popupCentre + QPointF(_placement.pointer.x(), -_placement.pointer.y());
        const QSize ps = view._popupPointer->size();
        view._popupPointer->move(int(at.x() - ps.width() / 2.0), int(at.y() - ps.height() / 2.0));
        view._popupPointer->stackUnder(view._popup);
    }
}

// Can be called whether or not time is held: zero means no hold, and clearing the id keeps a
// second call from releasing it again.
void SequenceStepHighlight::ReleaseTime()
{
    if (_timeHold) Time::ReleasePause(_timeHold);
    _timeHold = 0;
}

// Gives time back and removes the card at once, then fades the dim panels and runs the callback
// when the fade is over.
Task SequenceStepHighlight::RenderEnd(std::function<void()> callback)
{
    ReleaseTime();
    if (view._popupCanvas) Engine::SetActive(view._popupCanvas, false);
    if (view._nextOverlayButton) Engine::SetActive(view._nextOverlayButton, false);
    for (const QPointer<Button>& next : view._nextButtons)
        if (next) next->onClick.RemoveAllListeners();
    if (_currentHighlightTarget) _currentHighlightTarget->OnMouseOver.RemoveAllListeners();
    for (const QPointer<Image>& dim : view._fadeOverlays)
        if (dim) {
            dim->CrossFadeAlpha(1, 0, true);
            dim->CrossFadeAlpha(0, _fadeDuration, true);
        }
    // Started before the wait, so stopping this task during the fade does not lose the mark. Steps
    // that bypass the count, or have no sequence id, are not marked.
    if (!_isBypassCount && !_currentSequenceId.isEmpty())
        if (DataEditManager* hub = DataEditManager::Instance())
            ApiSessionPort::Get().RunTask(hub->SetOnboardingSequenceAsSeen(_currentSequenceId));
    co_await WaitSecondsRealtime(_fadeDuration);
    for (Canvas* canvas : {view._fadeCanvas.data(), view._circleCanvas.data()})
        if (canvas) Engine::SetActive(canvas, false);
    // Cleared before the callback, which may open the next step and set it again.
    _showing = false;
    if (callback) callback();
}

// Stops the task first, so a RenderStart between stages cannot take a new time hold after this one
// is released, and a RenderEnd in its fade does not run its callback.
void SequenceStepHighlight::Hide()
{
    _renderTask.Stop();
    ReleaseTime();
    for (const QPointer<Button>& next : view._nextButtons)
        if (next) next->onClick.RemoveAllListeners();
    for (Canvas* canvas : {view._fadeCanvas.data(), view._circleCanvas.data(), view._popupCanvas.data()})
        if (canvas) Engine::SetActive(canvas, false);
    _showing = false;
}
