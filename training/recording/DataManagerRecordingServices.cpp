/*
 * Connects the recording component to the data store. The getters read the store afresh at each
 * call and answer with empty text or 0 when a link on the way is missing. The in-progress notice
 * and the submission start as tasks on the owner, so they need both the store and the owner,
 * whereas keeping a session on the device needs neither. SaveCapturedData and SaveLocally give way
 * to their static hooks when these are set.
 */
#include "training/recording/DataManagerRecordingServices.h"

#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "training/controller/ExerciseStartSpeed.h"
#include "training/localstore/LocalSessionManager.h"

#include <QtDebug>

namespace {
// Null when a link of the chain is missing. The result points into the store's own data, so the
// callers copy a field out at once and do not keep the pointer.
const CurrentProgramInfo* ProgramOf(const DataManager* d)
{
    if (!d || !d->NextSessionInfo || !d->NextSessionInfo->Data || !d->NextSessionInfo->Data->CurrentProgramInfo)
        return nullptr;
    return &*d->NextSessionInfo->Data->CurrentProgramInfo;
}
}

DataManagerRecordingServices::DataManagerRecordingServices(DataManager* store, Behaviour* owner)
    : _store(store),
      _owner(owner)
{}

DataManagerRecordingServices::~DataManagerRecordingServices() = default;

std::shared_ptr<DataManagerRecordingServices> DataManagerRecordingServices::ForRunningStore(Behaviour* owner)
{
    DataManager* store = DataManager::Instance();
    // The caller has to allow for a null result.
    return store ? std::make_shared<DataManagerRecordingServices>(store, owner) : nullptr;
}

QString DataManagerRecordingServices::CurrentSessionID() const { return _store ? _store->CurrentSessionID : QString(); }

QString DataManagerRecordingServices::CurrentVXP() const
{
    const CurrentProgramInfo* p = ProgramOf(_store.data());
    return p ? p->sCurrentVXP : QString();
}

QString DataManagerRecordingServices::CurrentVXPPh() const
{
    const CurrentProgramInfo* p = ProgramOf(_store.data());
    return p ? p->sCurrentVXPPh : QString();
}

QString DataManagerRecordingServices::CurrentVXSG() const
{
    const CurrentProgramInfo* p = ProgramOf(_store.data());
    return p ? p->sCurrentVXSG : QString();
}

float DataManagerRecordingServices::ExerciseStartSpeed() const
{
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no argument.
    return _store ? ::ExerciseStartSpeed(_store->CurrentSelectedData) : 0.0f;
}

void DataManagerRecordingServices::HoldSessionRecord(std::shared_ptr<CapturedData> record)
{
    // A null record is not passed on, so it cannot replace one held earlier.
    if (_store && record) _store->Captured_Data.Hold(std::move(record));
}

QString DataManagerRecordingServices::UserId() const
{
    return _store && _store->UserAuthData ? _store->UserAuthData->user_id : QString();
}

QString DataManagerRecordingServices::OrgId() const
{
    return _store && _store->AllUserInfo && _store->AllUserInfo->Data ? _store->AllUserInfo->Data->sOrgId : QString();
}

void DataManagerRecordingServices::PostSessionInProgress(const TrialData& notice)
{
    // Without the scene or the store there is nobody to tell; the reply is ignored anyway.
    if (!_store || !_owner) return;
    _owner->StartTask(APIUtils::RunRequest<QByteArray>(
        ApiCallType::POST, SessionInProgressEndPoint,
        CallOptions().Json(QString::fromStdString(ToJsonText(notice))).Store(_store.data()), {}));
}

void DataManagerRecordingServices::SaveCapturedData(const CapturedData& data,
                                                    const std::optional<EADResults>& programEAD,
                                                    const std::optional<EADResults>& phaseEAD,
                                                    const std::optional<EADResults>& exerciseEAD,
                                                    std::function<void(bool)> done)
{
    // The hook comes before the pointer check, so it also works without a store or an owner. It
    // takes over `done` and with it the duty to call it.
    if (SubmitSession) {
        SubmitSession(data, programEAD, phaseEAD, exerciseEAD, std::move(done));
        return;
    }
    if (!_store || !_owner) {
        qWarning("The session cannot be sent without the data store and the training scene");
        // The caller learns of the failure through `done` instead of waiting for an answer that
        // cannot come, unlike the notice above, which is dropped silently.
        if (done) done(false);
        return;
    }
    // On the recording component: the callback belongs to the scene's wizard and goes with it.
    _owner->StartTask(_store->SaveCapturedData(data, programEAD, phaseEAD, exerciseEAD, std::move(done)));
}

bool DataManagerRecordingServices::SaveLocally(const LocalSessionData& session)
{
    // The hook's answer is returned as it is, and the device is not written to in that case.
    if (StoreLocally) return StoreLocally(session);
    return LocalSessionManager::SaveLocally(session);
}
