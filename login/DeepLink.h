#pragma once
// Signs a user in from a link whose query parameter `d` carries the token record: at once when
// nobody is signed in, after signing the current user out when another one is, and not at all
// for the user already signed in. Lives for the whole run on the data store's object.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/platform/DeepLinkReceiver.h"
#include "records/AuthData.h"

#include <QMetaObject>

#include <optional>

class DeepLink : public Behaviour {
    Q_OBJECT
public:
    void Instance_LinkActivated(const LinkActivation& linkActivation);
    Task LoadDashboardDelay();
    void OnSceneLoaded(const QString& scene);

    // The token record the link carries, or the reason it carries none that may be used.
    struct Decoded {
        std::optional<AuthData> record;
        QString error;        // set: log it
        bool ignore = false;  // no `d`, or no access_token: nothing to say
    };
    static Decoded Decode(const LinkActivation& link);
    // The raw query with the value of `d` emptied (it carries a token).
    static QString QueryForLog(const QString& rawQuery);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeRecord(const AuthData& record);
    int _handler = 0;
    QMetaObject::Connection _sceneLoaded;
    TaskHandle _loading;
};
