#include "core/data/SessionSubmission.h"

#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "records/Envelopes.h"

#include <QCryptographicHash>
#include <QtDebug>

#include <array>

SessionSubmission::Progress SessionSubmission::_progress;

void SessionSubmission::ResetForTests() { _progress = Progress{}; }

bool SessionSubmission::IsAlreadyHeld(const QString& result, const QString& message)
{
    return result == QLatin1String("Fail") && message.toLower().contains(QLatin1String("already"));
}

QString SessionSubmission::SessionKey(const CapturedData& data, const QString& json)
{
    for (const TrialData& trial : data.Sessions)
        if (!trial.SessionID.isEmpty()) return trial.SessionID;
    return QString::fromLatin1(QCryptographicHash::hash(json.toUtf8(), QCryptographicHash::Sha1).toHex());
}

Task SessionSubmission::Run(QPointer<DataManager> store, CapturedData capturedData,
                            std::optional<EADResults> programEAD, std::optional<EADResults> phaseEAD,
                            std::optional<EADResults> exerciseEAD, std::function<void(bool)> callback)
{
    if (!store) {
        if (callback) callback(false);
        co_return;
    }
    const QString json = QString::fromStdString(ToJsonText(capturedData));
    const QString key = SessionKey(capturedData, json);
    if (_progress.sessionKey != key) _progress = Progress{key, false, {}};
    const bool knownBefore = _progress.attempted;
    _progress.attempted = true;

    // On the store: a scene change that ends this task does not cut off a session on its way.
    const ApiResult<GenericResponse> results = co_await APIUtils::Post<GenericResponse>(
        ResultsEndPoint, CallOptions().Json(json).Store(store.data()).OnStore());
    const bool alreadyHeld = results && IsAlreadyHeld(results.Value().Result, results.Value().Message);
    const bool isSuccessful = results && (results.Value().IsSuccess() || alreadyHeld);

    bool questionnairesArrived = true;
    if (isSuccessful && store) {
        // A session already held gets only the levels that an earlier attempt of this run
        // could not deliver; one never sent by this run is the service's as it stands.
        const bool sendMissing = !alreadyHeld || knownBefore;
        const std::array<const std::optional<EADResults>*, 3> levels{&programEAD, &phaseEAD, &exerciseEAD};
        // One after the other, so the service receives them in the levels' order.
        for (int level = 0; level < 3; ++level) {
            if (!*levels[level] || !sendMissing || _progress.arrived.count(level)) continue;
            if (!store) {
                questionnairesArrived = false;
                break;
            }
            const QString levelJson = QString::fromStdString(ToJsonText(**levels[level]));
            const ApiResult<GenericResponse> post = co_await APIUtils::Post<GenericResponse>(
                EADResultsEndPoint, CallOptions().Json(levelJson).Store(store.data()).OnStore());
            const bool delivered =
                post && (post.Value().IsSuccess() || IsAlreadyHeld(post.Value().Result, post.Value().Message));
            if (delivered && _progress.sessionKey == key) _progress.arrived.insert(level);
            if (!delivered) questionnairesArrived = false;
        }
        if (!questionnairesArrived)
            qWarning().noquote()
                << "A questionnaire result did not reach the service; the session is not reported as sent";
    }

    // Every reply of the moment (the dashboard reads the session set off) is in before the
    // caller goes on.
    co_await APIUtils::Quiet();
    if (callback) callback(isSuccessful && questionnairesArrived);
}

Task DataManager::SaveCapturedData(CapturedData capturedData, std::optional<EADResults> programEAD,
                                   std::optional<EADResults> phaseEAD, std::optional<EADResults> exerciseEAD,
                                   std::function<void(bool)> callback)
{
    return SessionSubmission::Run(this, std::move(capturedData), std::move(programEAD), std::move(phaseEAD),
                                  std::move(exerciseEAD), std::move(callback));
}
