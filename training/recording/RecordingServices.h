#pragma once
// What the recording component needs from the data store, the service and the on-device
// store. The program connects it to DataManager; tests pass a fake.
#include "records/CapturedData.h"
#include "records/EADResults.h"
#include "records/LocalSessionData.h"
#include "records/TrialData.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class RecordingServices {
public:
    virtual ~RecordingServices() = default;

    virtual QString CurrentSessionID() const = 0;
    // The current program, phase and session group of the next-session record.
    virtual QString CurrentVXP() const = 0;
    virtual QString CurrentVXPPh() const = 0;
    virtual QString CurrentVXSG() const = 0;
    // The exercise's speed override when above 0, else its initial speed.
    virtual float ExerciseStartSpeed() const = 0;
    // The data store holds a handle on the session record the recorder owns (the results step
    // reads it there).
    virtual void HoldSessionRecord(std::shared_ptr<CapturedData> record) = 0;
    virtual QString UserId() const = 0;
    virtual QString OrgId() const = 0;

    // POST "enduser/SetUserVXoInProgress"; the reply is ignored.
    virtual void PostSessionInProgress(const TrialData& notice) = 0;
    virtual void SaveCapturedData(const CapturedData& data, const std::optional<EADResults>& programEAD,
                                  const std::optional<EADResults>& phaseEAD,
                                  const std::optional<EADResults>& exerciseEAD, std::function<void(bool)> done) = 0;
    // False when the session could not be kept.
    virtual bool SaveLocally(const LocalSessionData& session) = 0;
};
