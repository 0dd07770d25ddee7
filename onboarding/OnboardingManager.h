#pragma once
// The tour player of one scene: plays the popup tours the sequence service hands it step by
// step (popup steps in its popup view, action steps back to the screen that fired the
// trigger), downloads each tour's media before it is needed, logs each step and the close,
// and marks a tour seen on the service when it closes. One per scene with tours; it becomes
// the engine's player when it first wakes.
#include "core/tours/EventSequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Image.h"
#include "core/tours/OnboardingHighlightTarget.h"
#include "onboarding/SequenceStepHighlight.h"
#include "onboarding/SequenceStepPopupUI.h"
#include "onboarding/TourMediaCache.h"
#include "records/OnboardingData.h"
#include "ui/steps/StepCircle.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class EventSequenceManager;

enum class SequenceType { Popup = 0, Highlight = 1, Action = 2, None = 3 };

class OnboardingManager : public Behaviour {
    Q_OBJECT
public:
    // Builds the tours' layer over `view` (background, popup view, dots) with its player, which
    // plays what `engine` dispatches while this scene lives.
    static OnboardingManager* Attach(QWidget* view, std::weak_ptr<EventSequenceManager> engine);

    // Set in the scene.
    QPointer<QWidget> _layer;  // shown while a tour plays
    QPointer<SequenceStepPopupUI> _popup;
    QPointer<SequenceStepHighlight> _highlight;
    QPointer<Image> _fadeBackground;
    QPointer<QWidget> _stepCircleContainer;
    std::function<StepCircle*(QWidget* container)> _stepCircleTemplate;  // unset: the default dot
    float _fadeDuration = 0.1f;
    std::weak_ptr<EventSequenceManager> _engine;  // gone: no trigger is pending
    QString _mediaCacheDir;                       // set when it first wakes, unless set before

    // Plays `sequence` as a popup tour with the request's flag and callbacks; a tour already
    // playing is replaced without a report.
    void ShowSequence(const Onboarding::Sequence& sequence, const EventSequence& request);
    void NextStep();
    void PreviousStep();
    // A click on step dot `step`.
    void JumpToStep(int step);
    void Close();

    // Arms the control of a highlight step for `sequenceId`, or opens its popup at once.
    void ShowHighlight(const QString& sequenceId, const SequenceStep& step, bool isShowDirectly, bool isBypassCount,
                       EventSequence::Action onShowPopup);
    // Arms the control of the sequence's first step: a click on its pulse plays the sequence.
    void ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence& request);
    // Marks seen the sequence that armed the target `highlightId`, when one did.
    void AutoCompleteHighlightSequence(const QString& highlightId);
    // Every highlight target of the scene, hidden ones included, by Id.
    void SearchForHighlightTargets();
    // The scene's target `id`, or null.
    OnboardingHighlightTarget* HighlightTarget(const QString& id) const;
    std::map<QString, QPointer<OnboardingHighlightTarget>> HighlightTargets;

    bool IsSequenceActive() const { return _isSequenceActive; }
    int CurrentStep() const { return _currentStep; }
    SequenceType CurrentSequenceType() const { return _currentSequenceType; }
    int SequenceCounter() const { return _sequenceCounter; }
    const std::vector<QString>& CachedMediaPaths() const { return _cachedMediaPaths; }
    const std::vector<QPointer<StepCircle>>& StepCircles() const { return _stepCircles; }

    static SequenceType GetSequenceStepType(const QString& type);

protected:
    void Awake() override;

private:
    Task WaitAndStart(int counter);
    Task ArmHighlight(QString sequenceId, SequenceStep step, bool isShowDirectly, bool isBypassCount,
                      EventSequence::Action onShowPopup, int tourStep);
    Task ArmHighlightPopup(Onboarding::Sequence sequence, EventSequence request);
    // Waits for the trigger replies, then finds the target `id` (searching again when it is not
    // known or gone); null when the scene has none.
    OnboardingHighlightTarget* FindTarget(const QString& id);
    void SetAlertCircles(bool value);
    Task LoadStep(int n);
    Task SetPopupFadeActive(bool isActive, bool hideAfter);
    Task CacheMediaForStep(QString url, int stepIndex, bool isImage, int counter);
    void StartStep(int n);
    void FetchAndCacheAllMediaForSteps(int stepsToSkip);
    int GetActionIndex() const;
    void SetStepCircles(int count);
    void Log(const QString& action, int step) const;
    StepPopupPlayer PlayerActions();
    int PendingTriggers() const;

    std::optional<Onboarding::Sequence> _sequence;
    std::optional<EventSequence> _request;
    bool _isSequenceActive = false;
    int _currentStep = -1;
    SequenceType _currentSequenceType = SequenceType::None;
    int _sequenceCounter = 0;
    std::vector<QString> _cachedMediaPaths;
    std::vector<bool> _mediaFailed;  // the download gave up: the step shows without media
    std::vector<int> _stepSelectedOptionIndex;
    std::vector<QPointer<StepCircle>> _stepCircles;
    TaskHandle _stepTask, _startTask, _fadeTask, _highlightTask;
};
