#pragma once
// The recording component's services over the persistent data store. The in-progress
// notice goes through the request runner on the owner (the recording component), so it
// ends with the training scene; so does the submission task (its service calls run on the
// store). Sessions are kept enciphered through LocalSessionManager. Tests may replace both.
#include "training/recording/RecordingServices.h"

#include <QPointer>
#include <functional>
#include <memory>

class Behaviour;
class DataManager;

class DataManagerRecordingServices final : public RecordingServices {
public:
    using SubmitHook = std::function<void(const CapturedData&, const std::optional<EADResults>& programEAD,
                                          const std::optional<EADResults>& phaseEAD,
                                          const std::optional<EADResults>& exerciseEAD, std::function<void(bool)>)>;
    using StoreHook = std::function<bool(const LocalSessionData&)>;
    // Replace the data store's submission and the on-device store (tests).
    static inline SubmitHook SubmitSession;
    static inline StoreHook StoreLocally;

    DataManagerRecordingServices(DataManager* store, Behaviour* owner);
    // Over the running store; none while no store runs (the program is quitting).
    static std::shared_ptr<DataManagerRecordingServices> ForRunningStore(Behaviour* owner);
    ~DataManagerRecordingServices() override;

    QString CurrentSessionID() const override;
    QString CurrentVXP() const override;
    QString CurrentVXPPh() const override;
    QString CurrentVXSG() const override;
    float ExerciseStartSpeed() const override;
    void HoldSessionRecord(std::shared_ptr<CapturedData> record) override;
    QString UserId() const override;
    QString OrgId() const override;

    void PostSessionInProgress(const TrialData& notice) override;
    void SaveCapturedData(const CapturedData& data, const std::optional<EADResults>& programEAD,
                          const std::optional<EADResults>& phaseEAD, const std::optional<EADResults>& exerciseEAD,
                          std::function<void(bool)> done) override;
    bool SaveLocally(const LocalSessionData& session) override;

    static inline const QString SessionInProgressEndPoint = QStringLiteral("enduser/SetUserVXoInProgress");

private:
    QPointer<DataManager> _store;
    QPointer<Behaviour> _owner;
};
