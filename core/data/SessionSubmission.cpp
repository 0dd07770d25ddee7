#include "core/data/SessionSubmission.h"

#include "core/data/DataManager.h"
#include "core/data/TrackedCall.h"
#include "core/net/APIUtils.h"
#include "records/Envelopes.h"

#include <QCryptographicHash>
#include <QtDebug>

#include <array>
#include <memory>

namespace {
struct ResultsOutcome {
    bool isSuccessful = false;
    bool alreadyHeld = false;
};
}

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

    auto results = std::make_shared<ResultsOutcome>();
    auto resultsCall = std::make_shared<TrackedCall::Outcome>();
    std::function<void(GenericResponse)> onResults = [results](GenericResponse reply) {
        results->alreadyHeld = IsAlreadyHeld(reply.Result, reply.Message);
        results->isSuccessful = reply.IsSuccess() || results->alreadyHeld;
    };
    store->RunTask(
        TrackedCall::Run(APIUtils::POST_API_Call<GenericResponse>(store.data(), ResultsEndPoint, json, {},
                                                                  std::move(onResults), [](const HttpReply&) {}),
                         resultsCall));
    // The call has ended however it ended: a reply, an error, or a body that did not parse.
    TrackedCall::Outcome* const resultsEnded = resultsCall.get();
    co_await WaitUntil([resultsEnded] { return resultsEnded->finished; });  // co_await-capture-ok: a plain pointer

    bool questionnairesArrived = true;
    if (results->isSuccessful && store) {
        // A session already held gets only the levels that an earlier attempt of this run
        // could not deliver; one never sent by this run is the service's as it stands.
        const bool sendMissing = !results->alreadyHeld || knownBefore;
        const std::array<const std::optional<EADResults>*, 3> levels{&programEAD, &phaseEAD, &exerciseEAD};
        // One after the other, so the service receives them in the levels' order.
        for (int level = 0; level < 3; ++level) {
            if (!*levels[level] || !sendMissing || _progress.arrived.count(level)) continue;
            if (!store) {
                questionnairesArrived = false;
                break;
            }
            auto post = std::make_shared<TrackedCall::Outcome>();
            std::function<void(GenericResponse)> onPost = [post, key, level](GenericResponse reply) {
                if (!reply.IsSuccess() && !IsAlreadyHeld(reply.Result, reply.Message)) return;
                post->delivered = true;
                if (_progress.sessionKey == key) _progress.arrived.insert(level);
            };
            store->RunTask(TrackedCall::Run(
                APIUtils::POST_API_Call<GenericResponse>(store.data(), EADResultsEndPoint,
                                                         QString::fromStdString(ToJsonText(**levels[level])), {},
                                                         std::move(onPost), [](const HttpReply&) {}),
                post));
            TrackedCall::Outcome* const ended = post.get();
            co_await WaitUntil([ended] { return ended->finished; });  // co_await-capture-ok: a plain pointer
            if (!post->delivered) questionnairesArrived = false;
        }
        if (!questionnairesArrived)
            qWarning().noquote()
                << "A questionnaire result did not reach the service; the session is not reported as sent";
    }

    co_await WaitUntil([] { return APIUtils::RunningAPICalls() == 0; });
    if (callback) callback(results->isSuccessful && questionnairesArrived);
}

Task DataManager::SaveCapturedData(CapturedData capturedData, std::optional<EADResults> programEAD,
                                   std::optional<EADResults> phaseEAD, std::optional<EADResults> exerciseEAD,
                                   std::function<void(bool)> callback)
{
    return SessionSubmission::Run(this, std::move(capturedData), std::move(programEAD), std::move(phaseEAD),
                                  std::move(exerciseEAD), std::move(callback));
}
