/*
 * Registers one POST route that turns an uploaded text back into session JSON and appends it to a
 * list, which Sessions copies out. Handlers run on the service's threads, so both sides take the
 * state's mutex around the list; the pass phrase is set before the route exists and only read
 * afterwards.
 */
#include "tools/fakeservice/EncryptedSessionIntake.h"

#include "engine/platform/EncryptionUtils.h"
#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

namespace {
FakeReply Envelope(const std::string& result, const std::string& message)
{
    return FakeReply::Json(nlohmann::ordered_json{{"Data", nullptr}, {"Result", result}, {"Message", message}}.dump());
}
}

EncryptedSessionIntake::EncryptedSessionIntake(FakeService& service, const QString& passPhrase)
    : _state(std::make_shared<State>())
{
    _state->passPhrase = passPhrase;
    // The handler holds the state itself, not `this`, so the route still works once the intake is
    // gone.
    std::shared_ptr<State> state = _state;
    service.SetRoute(RouteKey::Exact("POST", Path), [state](const RecordedRequest& request) {
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("EncryptedSessionData") || !body["EncryptedSessionData"].is_string())
            return Envelope("Fail", "The upload holds no session.");
        const QString text = QString::fromStdString(body["EncryptedSessionData"].get<std::string>());
        Result<QString> json = EncryptionUtils::TryDecrypt(text, state->passPhrase);
        if (!json) return Envelope("Fail", "The session could not be deciphered.");
        const std::string session = json.Value().toStdString();
        // A text that deciphers to "[1]" is refused too: only a JSON object is kept.
        if (!nlohmann::json::parse(session, nullptr, false).is_object())
            return Envelope("Fail", "The session could not be read.");
        std::lock_guard<std::mutex> lock(state->mutex);
        state->sessions.push_back(session);
        return Envelope("Success", "");
    });
}

std::vector<std::string> EncryptedSessionIntake::Sessions() const
{
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->sessions;
}
