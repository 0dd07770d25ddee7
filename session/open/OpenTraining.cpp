/*
 * Drives the open-training page from its first fill to the scene load. Start fills the exercise
 * group from the modes in the store, and picking an exercise refills the target and duration
 * groups and sets _selectedTemplate. The start button and the advanced popup both lead to
 * StartExercise, which checks the dual task and may show an advice. GoToTrainingScene then reads
 * the widgets, writes the run into the store and loads the scene. The store must be filled before
 * that load, because the training scene reads its launch mode once, after loading.
 */
#include "session/open/OpenTraining.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "session/open/OpenTrainingRules.h"
#include "session/open/PopupOpenTrainingAdvancedParams.h"
#include "ui/toasts/ShowToast.h"

#include <algorithm>

namespace {
constexpr float kToastSeconds = 8;
}  // namespace

OpenTraining::OpenTraining(OpenTrainingView built, DataManager* store) : view(std::move(built)), data(store) {}

// Without a store the page still opens: the mode list is then empty, so no exercise is offered,
// and with neither user known the advanced button stays hidden.
void OpenTraining::Start()
{
    std::vector<RadioOptionInfo> options;
    const std::vector<VXe> none;
    const std::vector<VXe>& modes =
        data && data->OpenTrainingInfo && data->OpenTrainingInfo->Data ? data->OpenTrainingInfo->Data->Programs : none;
    for (const OpenTrainingRules::ExerciseType& type : OpenTrainingRules::Types()) {
        // The rules give the order and the number choices, the service gives the title and text. A
        // type that the service does not list is left out.
        const VXe* mode = OpenTrainingRules::FindMode(modes, type.name);
        if (!mode) continue;
        // The callback keeps its own copy of the type. Picking Selective, for example, sets the
        // template to SELECTIVE and offers 2 and 3 targets with 3 chosen.
        options.push_back({mode->Instance, mode->sTitle, mode->sSDesc, WhileAlive(this, [this, type] {
                               _selectedTemplate = type.name.toUpper();
                               FillNumbers(view._radioTargets, type.targets, type.defaultTargets);
                               FillNumbers(view._radioDuration, type.durations, type.defaultDuration);
                           })});
    }
    view._radioExercise->Init(options, QString());
    view._toggleDualTask->onValueChanged.AddListener(this, [this](bool on) { OnDualTaskChanged(on); });
    view._buttonStart->onClick.AddListener(this, [this] { StartExercise(); });
    view._buttonAdvancedParams->onClick.AddListener(this, [this] { view._popupAdvancedTrainers->ShowPopup(); });

    const std::optional<UserInfo> profile =
        data && data->AllUserInfo ? data->AllUserInfo->Data : std::optional<UserInfo>();
    const std::optional<UserInfo> administrator =
        data && data->AdminUserInfo ? data->AdminUserInfo->Data : std::optional<UserInfo>();
    const QString role = data && data->UserAuthData ? data->UserAuthData->role : QString();
    view._buttonAdvancedParams->setVisible(OpenTrainingRules::ShowsAdvancedParams(role, profile, administrator));
    FireFirstVisitTour();
}

void OpenTraining::FireFirstVisitTour()
{
    // Once a scene, and only for a trainee with an initial baseline (as the page tabs do).
    static QPointer<QWidget> visitedIn;
    const float baseline = data && data->AllUserStats && data->AllUserStats->Data ? data->AllUserStats->Data->fInitialBaseline : 0;
    // The null test on visitedIn matters: the QPointer clears itself when the scene widget is
    // destroyed, and a null _scene would otherwise compare equal to it.
    if (baseline == 0 || (visitedIn && visitedIn == _scene)) return;
    visitedIn = _scene;
    EventSequence tour(SequenceTrigger::LoadPage);
    tour.With("name", TourName.toStdString());
    TourTriggersPort::Get().TriggerEvent(std::move(tour));
}

void OpenTraining::FillNumbers(RadioGroupShape* group, const std::vector<int>& numbers, int chosen)
{
    if (!group) return;
    std::vector<RadioOptionInfo> options;
    for (int number : numbers) options.push_back({QString::number(number), QString::number(number), QString(), {}});
    group->Init(options, QString::number(chosen));
}

void OpenTraining::OnDualTaskChanged(bool on)
{
    // A running fade is stopped first, or two tasks would write different alphas to the same
    // groups.
    _fade.Stop();
    // The groups must be active before a fade-in to be seen during it; for a fade-out FadeDualTask
    // deactivates them at its end.
    if (on)
        for (QWidget* group : {view._descDualTaskFadeGroup.data(), view._opticFlowDualTaskFadeGroup.data()})
            Engine::SetActive(group, true);
    _fade = StartTask(FadeDualTask(on));
}

Task OpenTraining::FadeDualTask(bool on)
{
    QWidget* groups[] = {view._descDualTaskFadeGroup, view._opticFlowDualTaskFadeGroup};
    // Starting from the present alpha avoids a jump when the switch is flipped in mid-fade: turned
    // off at 0.5, the groups go from 0.5 to 0. The first group's alpha stands for both, as they
    // are always set together.
    const float from = CanvasGroup::On(view._descDualTaskFadeGroup)->Alpha();
    const float to = on ? 1 : 0;
    double elapsed = 0;
    // With 0.04 s frames and the default 0.1 s, t takes the values 0, 0.4 and 0.8, then the loop
    // ends at 0.12. A duration of zero skips the loop, and with it the division.
    while (elapsed < _fadeDuration) {
        const float t = std::clamp(float(elapsed / _fadeDuration), 0.0f, 1.0f);
        for (QWidget* group : groups) CanvasGroup::On(group)->SetAlpha(from + (to - from) * t);
        co_await NextFrame();
        elapsed += Time::DeltaTime();  // game time
    }
    // The loop ends before t reaches 1, so the exact end value is written here.
    for (QWidget* group : groups) {
        CanvasGroup::On(group)->SetAlpha(to);
        if (!on) Engine::SetActive(group, false);
    }
}

void OpenTraining::StartExercise()
{
    if (!data) return;
    // The popup may itself have made this call. Its fields are read later, in GoToTrainingScene,
    // so hiding it must not reset them.
    if (view._popupAdvancedTrainers->IsOpen()) view._popupAdvancedTrainers->HidePopup(false);
    const bool dualTask = view._toggleDualTask->IsOn();
    if (dualTask) {
        const QString description = view._descDualTask->Text();
        // Optic flow alone is enough for a dual task; only blank text with optic flow off is
        // turned down.
        if (description.trimmed().isEmpty() && !view._toggleOpticFlow->IsOn()) {
            Toasts::Show(NotificationType::ERROR, EmptyDescriptionText, kToastSeconds);
            return;
        }
        data->DualTaskDescription = description;
    } else {
        // Clears the text of an earlier dual-task run, which the store would otherwise carry into
        // this one.
        data->DualTaskDescription.clear();
    }
    // Missing stats count as a baseline of 0, which brings up the core advice for every exercise
    // but Core.
    const float baseline = data->AllUserStats && data->AllUserStats->Data ? data->AllUserStats->Data->fInitialBaseline : 0;
    const std::vector<SessionData> none;
    const std::vector<SessionData>& sessions = data->SessionsData ? data->SessionsData->Sessions : none;
    const QString advice = OpenTrainingRules::Advice(view._radioExercise->GetValue(), baseline, dualTask, sessions);
    if (advice.isEmpty()) {
        GoToTrainingScene();
        return;
    }
    view._popupConfirm->ShowPopup(advice, WarningColor::Yellow, QStringLiteral("YES"), false, false);
    view._popupConfirm->OnContinue.AddListener(this, [this] { GoToTrainingScene(); });
}

void OpenTraining::GoToTrainingScene()
{
    // Checked again because this can run from the confirm popup, some time after StartExercise
    // made its own check.
    if (!data) return;
    const std::vector<VXe> none;
    const std::vector<VXe>& modes =
        data->OpenTrainingInfo && data->OpenTrainingInfo->Data ? data->OpenTrainingInfo->Data->Programs : none;
    const VXe* found = OpenTrainingRules::FindMode(modes, view._radioExercise->GetValue());
    if (!found) {
        Toasts::Show(NotificationType::ERROR, NoModeText, kToastSeconds);
        return;
    }
    const VXe mode = *found;  // the store's list may be replaced while it resolves
    data->TrainingSceneType = TrainingSceneType::OpenTraining;
    // This must precede ApplyChoice, which overwrites parts of the exercise resolved here with the
    // trainee's choices.
    data->SetUpcomingExercise(mode);
    OpenTrainingRules::Choice choice;
    choice.templateName = _selectedTemplate;
    // A group with no value gives 0, since toInt returns 0 for text that is not a number.
    choice.targets = view._radioTargets->GetValue().toInt();
    choice.duration = view._radioDuration->GetValue().toInt();
    choice.dualTask = view._toggleDualTask->IsOn();
    choice.opticFlow = view._toggleOpticFlow->IsOn();
    choice.advanced = view._popupAdvancedTrainers->Values();
    OpenTrainingRules::ApplyChoice(data->CurrentSelectedData, choice);
    data->PreviousEnduserDashPage = EnduserDashboardPage::Home;
    SceneManager::Get().LoadScene(SceneNames::Training);
}
