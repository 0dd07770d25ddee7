/*
 * Plays tours as a chain of coroutines. ShowSequence stores the tour, starts its downloads and
 * lets WaitAndStart hold the first step until no trigger reply is pending; from there each move
 * goes through StartStep to LoadStep, and a step past the last one ends in Close, which reports to
 * the request. _sequence and _request are set and cleared together, and mark whether there is a
 * tour to report. _sequenceCounter is raised for each tour, so late downloads and clicks of an
 * earlier one can be told apart. Highlights fired outside a tour take a separate path through
 * ArmHighlight and ArmHighlightPopup.
 */
#include "onboarding/OnboardingManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "core/MiscHelper.h"
#include "core/net/ApiSession.h"
#include "engine/core/WhileAlive.h"
#include "engine/core/EngineObject.h"
#include "onboarding/EventSequenceManager.h"
#include "onboarding/ScenePlayerLink.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupFrame.h"
#include "ui/steps/StepDot.h"
#include "ui/theme/ThemePalette.h"

#include <QLayout>
#include <QtGlobal>

namespace {
// Above the screens' own popups: a tour may explain one of them.
constexpr int kTourLayerOrder = 150;
}

OnboardingManager* OnboardingManager::Attach(QWidget* view, std::weak_ptr<EventSequenceManager> engine)
{
    QWidget* layer = PopupFrame::Layer(view, kTourLayerOrder, QStringLiteral("Onboarding"));
    auto* fade = new Image(layer);
    fade->setObjectName(QStringLiteral("TourBackground"));
    fade->SetColor(Palette::Scrim());
    ParentFill::Apply(fade);
    fade->hide();
    SequenceStepPopupUI* popup = SequenceStepPopupView::Create(layer);
    // Given the view rather than the layer, because the layer is hidden while no tour plays and
    // highlights are also armed then.
    SequenceStepHighlight* highlight = SequenceStepHighlight::Create(view);
    // Set up before it is attached: on a shown view it wakes at once, and becomes the engine's
    // player then.
    auto* manager = new OnboardingManager();
    manager->_layer = layer;
    manager->_popup = popup;
    manager->_highlight = highlight;
    manager->_fadeBackground = fade;
    manager->_stepCircleContainer = popup->view._stepCircleContainer;
    manager->_engine = std::move(engine);
    Engine::AttachComponent(view, manager);
    return manager;
}

// Targets are searched before Close, which switches their alert circles through the map. Close
// serves here to put the layer, popup and background into their hidden state; with no _sequence
// set it reports nothing.
void OnboardingManager::Awake()
{
    if (_mediaCacheDir.isEmpty()) _mediaCacheDir = TourMediaCache::DefaultFolder();
    _currentSequenceType = SequenceType::None;
    if (auto engine = _engine.lock()) engine->SetPlayer(std::make_shared<ScenePlayerLink>(this));
    SearchForHighlightTargets();
    Close();
}

// The comparison ignores case. An unknown type gives None, which LoadStep skips.
SequenceType OnboardingManager::GetSequenceStepType(const QString& type)
{
    const QString t = type.toLower();
    if (t == QLatin1String("popup")) return SequenceType::Popup;
    if (t == QLatin1String("highlight")) return SequenceType::Highlight;
    if (t == QLatin1String("action")) return SequenceType::Action;
    return SequenceType::None;
}

int OnboardingManager::PendingTriggers() const
{
    auto engine = _engine.lock();
    return engine ? engine->RunningOnboardingCalls() : 0;
}

void OnboardingManager::ShowSequence(const Onboarding::Sequence& sequence, const EventSequence& request)
{
    _stepTask.Stop();
    _startTask.Stop();
    _isSequenceActive = true;
    // Raised before the dots and downloads are made, as both capture the new value. The replaced
    // tour's OnClose is not called.
    ++_sequenceCounter;
    if (_layer) Engine::SetActive(_layer, true);
    if (_fadeBackground) {
        _fadeBackground->CrossFadeAlpha(0, 0, true);
        Engine::SetActive(_fadeBackground, true);
    }
    const std::size_t steps = sequence.Steps.size();
    // Stored before FetchAndCacheAllMediaForSteps, which reads the steps from _sequence. Starting
    // _currentStep at -1 makes the first NextStep load step 0.
    _sequence = sequence;
    _request = request;
    SetStepCircles(int(steps));
    _stepSelectedOptionIndex.assign(steps, 0);
    _currentStep = -1;
    _cachedMediaPaths.assign(steps, QString());
    _mediaFailed.assign(steps, false);
    FetchAndCacheAllMediaForSteps(0);
    _startTask = StartTask(WaitAndStart(_sequenceCounter));
}

Task OnboardingManager::WaitAndStart(int counter)
{
    // What a screen fires in one go is all dispatched before anything opens.
    co_await WaitUntil([this] { return PendingTriggers() == 0; });
    if (counter != _sequenceCounter || !_request) co_return;
    // Alert circles stay off during the tour; Close turns them on again.
    SetAlertCircles(false);
    if (_request->OnShowPopup) _request->OnShowPopup();
    NextStep();
}

// Only one step loads at a time. Stopping the earlier task ends its wait for media, so a step the
// user has left cannot open its popup later.
void OnboardingManager::StartStep(int n)
{
    _stepTask.Stop();
    _stepTask = StartTask(LoadStep(n));
}

void OnboardingManager::NextStep() { StartStep(_currentStep + 1); }
void OnboardingManager::PreviousStep() { StartStep(_currentStep - 1); }
void OnboardingManager::JumpToStep(int step)
{
    // The dot of the step shown does nothing (and leaves a step waiting for its media waiting).
    if (step != _currentStep) StartStep(step);
}

// Position of the current action step among the tour's action steps, which is its index in
// OnActionList. For popup, action, popup, action with _currentStep 3, one action lies before it,
// so the result is 1. Needs _sequence to be set.
int OnboardingManager::GetActionIndex() const
{
    int k = 0;
    for (int i = 0; i < _currentStep && i < int(_sequence->Steps.size()); ++i)
        if (GetSequenceStepType(_sequence->Steps[std::size_t(i)].Type) == SequenceType::Action) ++k;
    return k;
}

// Close leaves the counter as it is, so a click just after it still passes the guard; LoadStep
// then stops at the empty _sequence, and a second Close reports nothing.
StepPopupPlayer OnboardingManager::PlayerActions()
{
    // A late click of an earlier tour's popup reaches nothing of the tour playing now.
    const int counter = _sequenceCounter;
    const auto guarded = [this, counter](void (OnboardingManager::*op)()) {
        return [this, counter, op] {
            if (counter == _sequenceCounter) (this->*op)();
        };
    };
    StepPopupPlayer player;
    player.previousStep = guarded(&OnboardingManager::PreviousStep);
    player.nextStep = guarded(&OnboardingManager::NextStep);
    player.close = guarded(&OnboardingManager::Close);
    player.optionSelect = [this, counter](int index) {
        if (counter != _sequenceCounter || _currentStep < 0 || _currentStep >= int(_stepSelectedOptionIndex.size()))
            return;
        // Kept per step, so coming back to the step preselects the same option through
        // defaultRadioIndex.
        _stepSelectedOptionIndex[std::size_t(_currentStep)] = index;
        if (_request && _request->OnOptionSelect) _request->OnOptionSelect(index);
    };
    return player;
}

Task OnboardingManager::LoadStep(int n)
{
    // PreviousStep on step 0 asks for -1 and is ignored here.
    if (!_sequence || n == _currentStep || n < 0) co_return;
    _currentStep = n;
    const int count = int(_sequence->Steps.size());
    // With 3 steps, NextStep on step 2 arrives here with n = 3. _currentStep is already 3, so the
    // Close entry in the log carries 3 for a finished tour and the index of the open step for one
    // closed early.
    if (n >= count) {
        Close();
        co_return;
    }
    // A copy, since the coroutine can suspend below and must not depend on _sequence staying
    // unchanged.
    const SequenceStep step = _sequence->Steps[std::size_t(n)];
    const SequenceType kind = GetSequenceStepType(step.Type);

    // The log and the background come first, so a skipped step's never follow the next one's.
    Log(QStringLiteral("Open"), n);
    // Fades only when the kind changes, so going from popup to popup leaves the background steady.
    // A popup step fades it in, an action step fades it out and then hides it, and a highlight
    // step fades it out but keeps it active.
    if (kind != _currentSequenceType) {
        _currentSequenceType = kind;
        _fadeTask.Stop();
        _fadeTask = StartTask(SetPopupFadeActive(kind == SequenceType::Popup, kind == SequenceType::Action));
    }

    switch (kind) {
    case SequenceType::Action: {
        if (_popup) _popup->SetShown(false);
        const int k = GetActionIndex();
        const std::vector<EventSequence::Action>& actions = _request->OnActionList;
        // The screen resumes the tour with NextStep when its part is done.
        if (k < int(actions.size()) && actions[std::size_t(k)]) actions[std::size_t(k)]();
        else NextStep();
        co_return;
    }
    case SequenceType::Highlight:
        if (_popup) _popup->SetShown(false);
        // Not bypassed: the end of a highlight step marks its tour seen whatever the request says.
        _highlightTask.Stop();
        // Passing n lets ArmHighlight give up if the tour has left this step while it waited.
        _highlightTask = StartTask(ArmHighlight(_sequence->Instance, step, true, false, nullptr, n));
        co_return;
    case SequenceType::None:
        NextStep();
        co_return;
    case SequenceType::Popup: break;
    }

    if (_popup) _popup->SetShown(true);
    for (const QPointer<StepCircle>& dot : _stepCircles)
        if (dot) dot->SetActive(false, _fadeDuration);
    // Null for a one-step tour, which has no dots.
    QPointer<StepCircle> dot = n < int(_stepCircles.size()) ? _stepCircles[std::size_t(n)] : nullptr;
    // Must be the same test as in FetchAndCacheAllMediaForSteps: a step that waits here without a
    // download started there would wait forever.
    if (!step.MediaURL.trimmed().isEmpty()) {
        // A download that gave up shows the step without its media.
        const std::size_t at = std::size_t(n);
        // Indexing stays in range because ShowSequence stops this task before it resizes the
        // vectors for another tour.
        co_await WaitUntil([this, &at] { return !_cachedMediaPaths[at].isEmpty() || _mediaFailed[at]; });
    }
    if (!_sequence || !_popup) co_return;
    StepPopupRequest request;
    request.step = step;
    request.mediaSource = MediaSource::Local;
    // Empty when the step has no media or its download failed.
    request.mediaPath = _cachedMediaPaths[std::size_t(n)];
    request.stepCircle = dot;
    // Of 3 steps, step 0 has only next enabled, step 1 both and step 2 only previous.
    request.isPreviousButtonEnabled = n > 0;
    request.isNextButtonEnabled = n < count - 1;
    request.onPrimaryButtonClick = _request->PrimaryButton;
    request.onSecondaryButtonClick = _request->SecondaryButton;
    request.fadeDuration = _fadeDuration;
    request.defaultRadioIndex = _stepSelectedOptionIndex[std::size_t(n)];
    _popup->Init(PlayerActions(), std::move(request));
}

// Sets the opposite alpha first, so the fade runs its full range whatever the background showed
// before. With hideAfter the background's active state follows isActive once the fade is over.
Task OnboardingManager::SetPopupFadeActive(bool isActive, bool hideAfter)
{
    if (!_fadeBackground) co_return;
    Engine::SetActive(_fadeBackground, true);
    _fadeBackground->CrossFadeAlpha(isActive ? 0 : 1, 0, true);
    _fadeBackground->CrossFadeAlpha(isActive ? 1 : 0, _fadeDuration, true);
    if (!hideAfter) co_return;
    co_await WaitSecondsRealtime(_fadeDuration);
    // The background may have been destroyed during the wait. The layer is hidden only if no tour
    // is active, so an action step keeps it, as does a tour started during the fade.
    if (_fadeBackground) Engine::SetActive(_fadeBackground, isActive);
    if (!isActive && !_isSequenceActive && _layer) Engine::SetActive(_layer, false);
}

// Everything down to the _sequence check also runs without a tour, as from Awake. The rest runs
// once per tour: a second call finds _sequence empty and returns.
void OnboardingManager::Close()
{
    // Cleared before the fade starts, since SetPopupFadeActive reads it to decide whether to hide
    // the layer.
    _isSequenceActive = false;
    _stepTask.Stop();
    _startTask.Stop();
    _highlightTask.Stop();
    SetAlertCircles(true);
    if (_popup) _popup->SetShown(false);
    // Hides the highlight only if it belongs to the tour's current step; one armed outside the
    // tour is left showing.
    if (_highlight && _highlight->IsShowing() && _currentSequenceType == SequenceType::Highlight) _highlight->Hide();
    // Only a popup step has a visible background to fade out. For the other kinds everything is
    // hidden at once.
    if (_currentSequenceType == SequenceType::Popup) {
        _fadeTask.Stop();
        _fadeTask = StartTask(SetPopupFadeActive(false, true));
    } else {
        _fadeTask.Stop();
        if (_fadeBackground) {
            _fadeBackground->CrossFadeAlpha(0, 0, true);
            Engine::SetActive(_fadeBackground, false);
        }
        if (_layer) Engine::SetActive(_layer, false);
    }
    TourMediaCache(_mediaCacheDir).Clear();
    _currentSequenceType = SequenceType::None;
    if (!_sequence) return;

    const QString instance = _sequence->Instance;
    // Applies wherever the tour was closed, even on its first step. IsBypassCount is what keeps a
    // tour from being marked.
    if (_request && !_request->IsBypassCount) {
        if (DataEditManager* hub = DataEditManager::Instance())
            ApiSessionPort::Get().RunTask(hub->SetOnboardingSequenceAsSeen(instance));
    }
    // Must come before the reset, as Log writes nothing without _sequence.
    Log(QStringLiteral("Close"), _currentStep);
    // Copied out and called last, after the tour's state is cleared, so the callback can start
    // another tour or call Close again without a second report.
    const std::function<void(bool)> onClose = _request ? _request->OnClose : nullptr;
    _sequence.reset();
    _request.reset();
    if (onClose) onClose(true);
}

void OnboardingManager::Log(const QString& action, int step) const
{
    if (!_sequence) return;
    AnalyticsEvents::OnboardingEvent event;
    event.Trigger = _sequence->Instance;
    event.Step = step;
    event.Action = action;
    AnalyticsManager::LogOnboarding(event);
}

// Starts the downloads of all steps from index stepsToSkip at once. Their tasks are kept in no
// handle, so Close and ShowSequence do not stop them; the captured counter makes late results
// harmless to the next tour.
void OnboardingManager::FetchAndCacheAllMediaForSteps(int stepsToSkip)
{
    const int counter = _sequenceCounter;
    for (int i = stepsToSkip; i < int(_sequence->Steps.size()); ++i) {
        const SequenceStep& step = _sequence->Steps[std::size_t(i)];
        if (step.MediaURL.trimmed().isEmpty()) continue;
        const bool isImage = MediaHelper::ParseMediaType(step.MediaType) == MediaType::Image;
        StartTask(CacheMediaForStep(step.MediaURL.trimmed(), i, isImage, counter));
    }
}

// Ends by setting either the path or the failed flag of its step, and LoadStep waits for one of
// the two. The url is taken by value because the coroutine outlives the caller's loop.
Task OnboardingManager::CacheMediaForStep(QString url, int stepIndex, bool isImage, int counter)
{
    const ApiResult<QByteArray> reply = co_await APIUtils::PlainDownload(url);
    // Downloads of an earlier tour never reach a later one.
    if (counter != _sequenceCounter || !_sequence || stepIndex >= int(_cachedMediaPaths.size())) co_return;
    if (!reply) {
        qWarning("Tour media of step %d could not be downloaded: %s", stepIndex,
                 qUtf8Printable(reply.IsDropped() ? QStringLiteral("dropped") : reply.Failure().message));
        _mediaFailed[std::size_t(stepIndex)] = true;
        co_return;
    }
    const QString path = TourMediaCache(_mediaCacheDir)
                             .Write(TourMediaCache::FileName(counter, stepIndex, url, isImage), reply.Value());
    // A file that could not be written counts as a failed download, otherwise the step would wait
    // without end.
    if (path.isEmpty()) _mediaFailed[std::size_t(stepIndex)] = true;
    else _cachedMediaPaths[std::size_t(stepIndex)] = path;
}

// Removes the earlier tour's dots, then builds one per step. A tour of one step or none gets no
// dots.
void OnboardingManager::SetStepCircles(int count)
{
    for (const QPointer<StepCircle>& dot : _stepCircles)
        if (dot)
            if (QWidget* host = qobject_cast<QWidget*>(dot->Host())) {
                Engine::SetActive(host, false);
                Engine::Destroy(host);
            }
    _stepCircles.clear();
    if (!_stepCircleContainer || count <= 1) return;
    const int counter = _sequenceCounter;
    for (int i = 0; i < count; ++i) {
        StepCircle* dot = _stepCircleTemplate ? _stepCircleTemplate(_stepCircleContainer) : StepDot::Make(_stepCircleContainer);
        if (!dot) continue;
        dot->Init(i, [this, counter](int index) {
            if (counter == _sequenceCounter) JumpToStep(index);
        });
        _stepCircles.push_back(dot);
    }
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(_stepCircleContainer);
}

// Rebuilds the whole map. When two targets share an id, the first one found keeps it and the other
// is only logged.
void OnboardingManager::SearchForHighlightTargets()
{
    HighlightTargets.clear();
    for (OnboardingHighlightTarget* target : MiscHelper::FindObjectsOfTypeIncludingDisabled<OnboardingHighlightTarget>({Host()}))
        if (target->IsDestroyed()) continue;
        else if (HighlightTargets.count(target->Id)) qWarning("Two tour targets share the id \"%s\"", qUtf8Printable(target->Id));
        else HighlightTargets[target->Id] = target;
}

// Also null for a target deleted since the search, as its QPointer has cleared itself; FindTarget
// then searches again.
OnboardingHighlightTarget* OnboardingManager::HighlightTarget(const QString& id) const
{
    const auto found = HighlightTargets.find(id);
    return found == HighlightTargets.end() ? nullptr : found->second.data();
}

void OnboardingManager::SetAlertCircles(bool value)
{
    for (const auto& [id, target] : HighlightTargets)
        if (target) target->SetAlertCircle(value);
}

OnboardingHighlightTarget* OnboardingManager::FindTarget(const QString& id)
{
    if (!HighlightTarget(id)) SearchForHighlightTargets();
    return HighlightTarget(id);
}

void OnboardingManager::ShowHighlight(const QString& sequenceId, const SequenceStep& step, bool isShowDirectly,
                                      bool isBypassCount, EventSequence::Action onShowPopup)
{
    // The -1 marks a highlight outside any tour: ArmHighlight skips its tour checks and a missing
    // target is only logged. The task is not kept, so Close does not stop it and several can wait
    // side by side.
    StartTask(ArmHighlight(sequenceId, step, isShowDirectly, isBypassCount, std::move(onShowPopup), -1));
}

// Parameters are taken by value, since they are used after the wait, when the caller's references
// may be gone.
Task OnboardingManager::ArmHighlight(QString sequenceId, SequenceStep step, bool isShowDirectly, bool isBypassCount,
                                     EventSequence::Action onShowPopup, int tourStep)
{
    co_await WaitUntil([this] { return PendingTriggers() == 0; });
    // A tour that moved on or closed meanwhile shows nothing of this step.
    if (tourStep >= 0 && (!_sequence || tourStep != _currentStep)) co_return;
    if (!FindTarget(step.HighlightId)) {
        qInfo("Tour \"%s\": no target \"%s\" in this scene", qUtf8Printable(sequenceId),
              qUtf8Printable(step.HighlightId));
        // A tour whose highlight step has nothing to point at moves on instead of leaving its
        // transparent background over the screen.
        if (tourStep >= 0) NextStep();
        co_return;
    }
    if (_highlight)
        _highlight->ShowHighlight(this, sequenceId, step, isShowDirectly, isBypassCount, std::move(onShowPopup),
                                  _fadeDuration);
}

void OnboardingManager::ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence& request)
{
    // ArmHighlightPopup reads the first step without checking.
    if (sequence.Steps.empty()) return;
    StartTask(ArmHighlightPopup(sequence, request));
}

Task OnboardingManager::ArmHighlightPopup(Onboarding::Sequence sequence, EventSequence request)
{
    co_await WaitUntil([this] { return PendingTriggers() == 0; });
    const QString id = sequence.Steps.front().HighlightId;
    if (!FindTarget(id)) {
        qInfo("Tour \"%s\": no target \"%s\" in this scene", qUtf8Printable(sequence.Instance), qUtf8Printable(id));
        co_return;
    }
    if (!_highlight) co_return;
    // The callback holds its own copies of the sequence and request, because the click comes after
    // this coroutine has ended.
    _highlight->ShowHighlightCustom(this, sequence.Instance, id, WhileAlive(this, [this, sequence, request] {
        ShowSequence(sequence, request);
    }), _fadeDuration);
}

void OnboardingManager::AutoCompleteHighlightSequence(const QString& highlightId)
{
    // Uses the map as it stands, without a new search. An unknown target, or one with a blank
    // SequenceId, marks nothing.
    OnboardingHighlightTarget* target = HighlightTarget(highlightId);
    if (!target || target->SequenceId.trimmed().isEmpty()) return;
    if (DataEditManager* hub = DataEditManager::Instance())
        ApiSessionPort::Get().RunTask(hub->SetOnboardingSequenceAsSeen(target->SequenceId));
}
