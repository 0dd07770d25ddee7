#pragma once
// Sits on the training scene's exercise content: in programmed and open training it first
// asks for the how-to tour of an exercise type the trainee has never trained, and shows the
// exercise when the tour request has been answered (or has failed); in every other launch
// mode, or for a type trained before, the exercise shows at once. It acts each time it is
// enabled.
#include "engine/core/Behaviour.h"
#include "records/ExerciseRecords.h"
#include "records/SessionData.h"
#include "records/TrainingSceneType.h"

#include <QPointer>

#include <memory>
#include <vector>

class DataManager;

// What the checker reads of the data store.
class SessionCheckStore {
public:
    virtual ~SessionCheckStore() = default;
    virtual ::TrainingSceneType TrainingSceneType() const = 0;
    virtual CurrentExerciseData CurrentSelectedData() const = 0;
    // The trainee's past sessions (empty when none were read).
    virtual const std::vector<SessionData>& Sessions() const = 0;
};

class OnboardingSessionChecker : public Behaviour {
    Q_OBJECT
public:
    // Puts `exercise` (inactive from now on) under a new object that carries the checker, and
    // returns that object: activating it runs the check, which shows the exercise.
    static QObject* Guard(QObject* exercise, std::shared_ptr<SessionCheckStore> store);

    QPointer<QObject> _exerciseContent;
    std::shared_ptr<SessionCheckStore> store;

    // Whether the trainee has trained the exercise's type before (or it has none); when not,
    // `sessionType` is the type's name.
    static bool HasDoneSessionType(const CurrentExerciseData& session, const std::vector<SessionData>& sessions,
                                   QString& sessionType);
    void StartExercise();

protected:
    void OnEnable() override;
};
