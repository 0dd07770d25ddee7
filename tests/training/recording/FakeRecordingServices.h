/*
 * Stands in for the store and the network while the recorder is tested. The getters return public
 * fields, which a test may change before a call, and whatever the recorder hands over is kept for
 * later checks. Saving and submitting answer before they return, so a test can check the outcome
 * on the next line.
 */
#pragma once
// Recording services that keep what they were handed.
#include "training/recording/RecordingServices.h"

#include <memory>
#include <vector>

class FakeRecordingServices : public RecordingServices {
public:
    QString sessionId = "session-1", vxp = "vxp-1", vxpph = "ph-1", vxsg = "sg-1", userId = "user-1", orgId = "org-1";
    float startSpeed = 1.25f;
    std::shared_ptr<CapturedData> held;  // the handle the store was given
    std::vector<TrialData> notices;
    std::vector<CapturedData> submitted;
    // Addresses, not copies: use them to tell which record was read, and follow them only while
    // that record lives. `submitted` has the copies.
    std::vector<const CapturedData*> submittedRecords;  // which record each submission read
    std::vector<LocalSessionData> stored;
    bool submitResult = true;

    QString CurrentSessionID() const override { return sessionId; }
    QString CurrentVXP() const override { return vxp; }
    QString CurrentVXPPh() const override { return vxpph; }
    QString CurrentVXSG() const override { return vxsg; }
    float ExerciseStartSpeed() const override { return startSpeed; }
    void HoldSessionRecord(std::shared_ptr<CapturedData> record) override { held = std::move(record); }
    QString UserId() const override { return userId; }
    QString OrgId() const override { return orgId; }
    void PostSessionInProgress(const TrialData& notice) override { notices.push_back(notice); }
    // The three questionnaire results are dropped, so a test cannot check them here. The callback
    // gets `submitResult`; an empty one is skipped.
    void SaveCapturedData(const CapturedData& data, const std::optional<EADResults>&, const std::optional<EADResults>&,
                          const std::optional<EADResults>&, std::function<void(bool)> done) override
    {
        submitted.push_back(data);
        submittedRecords.push_back(&data);
        if (done) done(submitResult);
    }
    bool SaveLocally(const LocalSessionData& session) override
    {
        stored.push_back(session);
        return true;
    }
};
