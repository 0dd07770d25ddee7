/*
 * Holds the exercise back until a trainee who is new to its type has been offered the how-to tour.
 * Guard places the exercise under an inactive gate; activating the gate leads to OnEnable, which
 * checks the launch mode and then asks HasDoneSessionType. Each path of OnEnable either calls
 * StartExercise or hands it to the tour event as its OnStart.
 */
#include "training/onboarding/OnboardingSessionChecker.h"

#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace {
// Makes the comparison of mode texts ignore case and outer spaces: " Overload " counts as
// "overload".
QString Norm(const QString& text) { return text.trimmed().toLower(); }

// One exercise type with two tests, since the chosen exercise and a past session record it
// differently: "distribute" is a text in BlueTargets for the one and the flag bDistribute for the
// other.
struct TypeRow {
    const char* name;
    std::function<bool(const CurrentExerciseData&)> chosen;
    std::function<bool(const SessionData&)> past;
};

// The first row that holds on the chosen exercise decides.
const std::vector<TypeRow>& Rows()
{
    // The order matters when several rows hold: a dynamic exercise in overload mode counts as
    // "dynamic", so a past overload session alone does not make it known.
    static const std::vector<TypeRow> rows = {
        {"distribute", [](const CurrentExerciseData& e) { return Norm(e.BlueTargets) == QLatin1String("distribute"); },
         [](const SessionData& s) { return s.bDistribute; }},
        {"dynamic", [](const CurrentExerciseData& e) { return e.bDynamic; }, [](const SessionData& s) { return s.bDynamic; }},
        {"overload", [](const CurrentExerciseData& e) { return Norm(e.sTrialMode) == QLatin1String("overload"); },
         [](const SessionData& s) { return Norm(s.sTrialMode) == QLatin1String("overload"); }},
        {"selective", [](const CurrentExerciseData& e) { return Norm(e.BlueTargets) == QLatin1String("selective"); },
         [](const SessionData& s) { return s.bSelective; }},
        {"stamina", [](const CurrentExerciseData& e) { return Norm(e.sTrialMode) == QLatin1String("stamina"); },
         [](const SessionData& s) { return Norm(s.sTrialMode) == QLatin1String("stamina"); }},
        {"sustain", [](const CurrentExerciseData& e) { return e.iCorePlusTrial > 0; },
         [](const SessionData& s) { return s.iCorePlusTrials > 0; }},
    };
    return rows;
}
}

QObject* OnboardingSessionChecker::Guard(QObject* exercise, std::shared_ptr<SessionCheckStore> store)
{
    if (!exercise) return nullptr;
    // The gate takes the exercise's place in the tree, so the old parent has to be read before
    // SetParent changes it.
    auto* gate = new EngineObject(QStringLiteral("OnboardingSessionChecker"), exercise->parent());
    Engine::SetActive(gate, false);
    Engine::SetParent(exercise, gate);
    // The exercise needs its own flag off too, or activating the gate would show it before the
    // check has decided.
    Engine::SetActive(exercise, false);
    auto* checker = new OnboardingSessionChecker();
    checker->_exerciseContent = exercise;
    checker->store = std::move(store);
    Engine::AttachComponent(gate, checker);
    return gate;
}

bool OnboardingSessionChecker::HasDoneSessionType(const CurrentExerciseData& session,
                                                  const std::vector<SessionData>& sessions, QString& sessionType)
{
    sessionType.clear();
    const auto row = std::find_if(Rows().begin(), Rows().end(), [&](const TypeRow& r) { return r.chosen(session); });
    // A type without a row has no how-to tour to offer, so it counts as done and sessionType stays
    // empty.
    if (row == Rows().end()) return true;
    if (std::any_of(sessions.begin(), sessions.end(), row->past)) return true;
    sessionType = QString::fromLatin1(row->name);
    return false;
}

void OnboardingSessionChecker::StartExercise()
{
    // The tour's reply can come late, when the content may already be destroyed; the pointer is
    // then null and nothing happens.
    if (_exerciseContent) Engine::SetActive(_exerciseContent, true);
}

void OnboardingSessionChecker::OnEnable()
{
    if (_exerciseContent && Engine::ActiveSelf(_exerciseContent))
        qCritical("OnboardingSessionChecker: the exercise content must be inactive at start");
    // Without a store nothing can be checked, and the exercise must not stay hidden for that.
    if (!store) {
        StartExercise();
        return;
    }
    const TrainingSceneType mode = store->TrainingSceneType();
    if (mode != TrainingSceneType::Training && mode != TrainingSceneType::OpenTraining) {
        StartExercise();
        return;
    }
    QString sessionType;
    if (HasDoneSessionType(store->CurrentSelectedData(), store->Sessions(), sessionType)) {
        StartExercise();
        return;
    }
    EventSequence howTo(SequenceTrigger::HowTo);
    howTo.With("name", sessionType.toStdString());
    // The tour engine runs OnStart on a reply and, on a failed request, too: the exercise
    // shows either way, under the tour when one opens.
    howTo.OnStart = WhileAlive(this, [this] { StartExercise(); });
    TourTriggersPort::Get().TriggerEvent(std::move(howTo));
}
