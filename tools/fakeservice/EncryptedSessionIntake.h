#pragma once
// The service's side of the kept-session upload: "EndUser/SetUserVXoSessionEncrypted"
// deciphers the uploaded text with the pass phrase shared with the client and keeps the
// session JSON, answering "Success"; a text it cannot decipher or read gets "Fail". Tests read
// what arrived; the try-out serves it with the build's pass phrase.
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FakeService;

class EncryptedSessionIntake {
public:
    static inline const std::string Path = "/api/EndUser/SetUserVXoSessionEncrypted";

    // Sets the route on `service`; the intake must outlive neither: the route shares its state.
    EncryptedSessionIntake(FakeService& service, const QString& passPhrase);

    // The deciphered session JSON texts, in arrival order.
    std::vector<std::string> Sessions() const;

private:
    struct State {
        QString passPhrase;
        mutable std::mutex mutex;
        std::vector<std::string> sessions;
    };
    std::shared_ptr<State> _state;
};
