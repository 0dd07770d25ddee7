#pragma once
// The training scene's recording component: announces the session to the service, keeps
// the finished trial list and the wizards' questionnaire and probe answers, formats them
// into the flat answer texts, the captured data and the assessment CSV, and hands the
// session to submission or to the on-device store.
#include "engine/core/Behaviour.h"
#include "training/recording/RecordedData.h"
#include "training/recording/RecordingServices.h"

#include <QDateTime>
#include <functional>
#include <memory>

enum class EADType { Program = 0, Phase = 1, Exercise = 2 };

class RecordedDataManager : public Behaviour {
    Q_OBJECT
public:
    // Tests and special scenes pass their own; otherwise the data store is taken at start.
    void SetServices(std::shared_ptr<RecordingServices> services) { _dataManager = std::move(services); }
    RecordedData& Recorded() { return *_recordedData; }
    // Starts the record of a new run, owned here up to its submission: the controller writes
    // its trials into it, the data store holds a handle on it. The wizards' answers stay.
    std::shared_ptr<CapturedData> NewSessionRecord();

    void SubmitVXoSessionInProgress(const RecordedData& data);
    // The session values of the controller's record; its session record becomes this one's
    // (already so when the controller records into NewSessionRecord's).
    void SaveTrialData(const RecordedData& data);
    void SaveEADInfo(EADType level, const QString& instance, const QString& title, const QDateTime& date,
                     const QString& trialId, int dataType, const QString& chosenVXe);
    void SavePreEADAnswers(EADType level, const std::vector<EADAnswer>& answers);
    void SavePostEADAnswers(EADType level, const std::vector<EADAnswer>& answers);
    void SaveSessionComment(const QString& comment);
    void SaveOpenTraining(bool isOpenTraining, const QString& dualTask);
    void SaveVXTAAnswers(const std::vector<VXTAAnswer>& answers);
    int GetCorrectVXTAAnswers() const;
    int GetTotalVXTAAnswers() const;

    void FormatResults();
    void FormatCapturedData();
    void SubmitRecordedData(std::function<void(bool)> done);
    // `onFailed` runs in place of `done` when the session could not be kept (when given).
    void CacheSession(std::function<void()> done = {}, std::function<void()> onFailed = {});
    QString GetSessionDataCSV();

    static QString FormatEADAnswers(const std::vector<EADAnswer>& pre, const std::vector<EADAnswer>& post);
    static QString FormatVXTAAnswers(const std::vector<VXTAAnswer>& answers);
    static QString CreateJSONObject(const QString& key, const QString& value);

protected:
    void Start() override;

private:
    // The controller may announce the session before this component has started.
    RecordingServices* Services();
    std::vector<EADAnswer>* AnswersOf(EADType level, bool pre);
    std::shared_ptr<RecordingServices> _dataManager;
    std::unique_ptr<RecordedData> _recordedData = std::make_unique<RecordedData>();
};
