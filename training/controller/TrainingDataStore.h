#pragma once
// What the session controller reads from the data store, and the session record it hands it.
// DataManagerTrainingStore connects it to DataManager; the defaults describe a store with
// nothing in it.
#include "records/CapturedData.h"
#include "records/ExerciseRecords.h"
#include "records/TrainingSceneType.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TrainingDataStore {
public:
    virtual ~TrainingDataStore() = default;
    virtual ::TrainingSceneType TrainingSceneType() const { return ::TrainingSceneType::InitialSetup; }
    virtual CurrentExerciseData CurrentSelectedData() const { return {}; }
    // The start values of the next assessment phase are written back here.
    virtual void SetCurrentSelectedData(const CurrentExerciseData&) {}
    virtual void SetSelectedVXeInstance(const QString&) {}
    // The session groups of the current program session (an assessment: one per phase).
    virtual std::vector<CurrentSessionGroup> SessionGroups() const { return {}; }
    // Makes the session mode the exercise about to run (its instance and its parameters); the
    // data store's version also resolves targets, seconds and speed from the program.
    virtual void SetUpcomingExercise(const VXe& exercise);
    // CurrentProgramInfo.IsAssessment of the next-session record.
    virtual bool IsAssessmentProgram() const { return false; }
    // sVXPPh of session group index, none when there is no such group.
    virtual std::optional<QString> SessionGroupPhase(int) const { return std::nullopt; }
    virtual QString CurrentSessionID() const { return {}; }
    virtual QString CurrentVXP() const { return {}; }
    virtual QString SelectedVXeInstance() const { return {}; }
    virtual QString RenderingMode() const { return QStringLiteral("2D"); }
    virtual std::vector<std::vector<float>> DynamicSequences() const { return {}; }
    // The store holds a handle on the session record the controller writes its trials into
    // (none: the store keeps the one it has).
    virtual void HoldSessionRecord(std::shared_ptr<CapturedData> record)
    {
        if (record) _captured = std::move(record);
    }
    // The record the store holds.
    virtual CapturedData& Captured_Data() { return *_captured; }

private:
    std::shared_ptr<CapturedData> _captured = std::make_shared<CapturedData>();
};
