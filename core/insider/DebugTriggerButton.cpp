/*
 * Fires one configured tour trigger when its host button is clicked. TriggerEvent either opens the
 * training scene in a given mode, for the cases whose tour belongs to that scene, or builds an
 * EventSequence from the stored parameters, sends it to the tour port and closes the panel.
 */
#include "core/insider/DebugTriggerButton.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/insider/DebugTrigger.h"
#include "core/net/ApiSession.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"

namespace {
// The mode is stored before the load starts, so the training scene finds it when it comes up.
void OpenTrainingScene(TrainingSceneType mode)
{
    if (DataManager* data = DataManager::Instance()) data->TrainingSceneType = mode;
    SceneManager::Get().LoadScene(SceneNames::Training);
}

// Any missing link, such as no user data loaded yet, counts as not an advanced admin.
bool AdvancedAdmin()
{
    const DataManager* data = DataManager::Instance();
    return data && data->AllUserInfo && data->AllUserInfo->Data && data->AllUserInfo->Data->AdvancedAdmin;
}

// The leaderboard opt-in, then the tour's next action whatever the service said.
std::function<void(EventSequence::Action, EventSequence::Action)> OptIn(bool value)
{
    // The second action is ignored. The first is copied into the reply handler because the answer
    // comes after this function has returned; without a data hub it runs at once, so the tour
    // never stalls.
    return [value](EventSequence::Action next, EventSequence::Action) {
        DataEditManager* hub = DataEditManager::Instance();
        if (!hub) {
            if (next) next();
            return;
        }
        ApiSessionPort::Get().RunTask(hub->SetIsOptInLeaderboard(value, [next](bool) {
            if (next) next();
        }));
    };
}
}

void DebugTriggerButton::Awake()
{
    if (auto* button = qobject_cast<Button*>(Host())) button->onClick.AddListener(this, [this] { TriggerEvent(); });
}

void DebugTriggerButton::TriggerEvent()
{
    // Only the first parameter is looked at: name=train opens the demo, while the same pair in
    // second place goes on as an ordinary trigger.
    const bool demoHowTo = _trigger == SequenceTrigger::HowTo && !_triggerParams.empty() &&
                           _triggerParams.front().Key == QLatin1String("name") &&
                           (_triggerParams.front().Value == QLatin1String("train") ||
                            _triggerParams.front().Value == QLatin1String("assessment"));
    if (demoHowTo) {
        OpenTrainingScene(TrainingSceneType::Demo);
        return;
    }
    if (_trigger == SequenceTrigger::RenderSettings) {
        OpenTrainingScene(TrainingSceneType::InitialSetup);
        return;
    }
    EventSequence sequence(_trigger);
    sequence.IsBypassCount = true;
    Json parameters = Json::object();
    bool leaderboard = false;
    for (const TriggerParams& pair : _triggerParams) {
        // The value in the file is ignored for this key: the current user's right is sent as a
        // boolean, whereas other values go as strings.
        if (pair.Key == QLatin1String("isAdvanced")) parameters[pair.Key.toStdString()] = AdvancedAdmin();
        else parameters[pair.Key.toStdString()] = pair.Value.toStdString();
        leaderboard = leaderboard || (pair.Key == QLatin1String("name") && pair.Value == QLatin1String("leaderboard admin"));
    }
    if (!_triggerParams.empty()) sequence.Parameters = std::move(parameters);
    // Only this tour gets button actions here: its primary button opts in to the leaderboard and
    // its secondary one opts out.
    if (_trigger == SequenceTrigger::UnlockFeature && leaderboard) {
        sequence.PrimaryButton = OptIn(true);
        sequence.SecondaryButton = OptIn(false);
    }
    TourTriggersPort::Get().TriggerEvent(std::move(sequence));
    // Last: closing the panel may take this button with it.
    if (DebugTrigger* panel = DebugTrigger::Instance()) panel->SetActive(false);
}
