#pragma once
// Watches the signed-in user's input once per frame: a minute before the idle limit it warns,
// at the limit it signs out to the login scene (which says why). It also keeps the bearer
// token fresh, one refresh at a time and only while no other call runs. Both clocks are real
// time since launch, so they run on while game time is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>

class DataManager;

class InactivityCheck : public Behaviour {
    Q_OBJECT
public:
    float MaxIdleSeconds = 1800;
    float RefreshTokenDelay = 5400;
    double prevIdleTimer = 0;
    double prevRefreshTokenTimer = 0;
    bool isWarningShown = false;
    bool hasTokenRefreshed = false;  // a refresh is in flight
    QPointer<DataManager> dataManager;

    // Set by the idle sign-out; the login screen reads and clears it.
    static inline bool HasBeenLoggedOut = false;
    static inline const QString WarningText = QStringLiteral("You are about to be signed out due to inactivity.");

    Task Logout();
    Task RefreshToken();

protected:
    void Start() override;
    void Update() override;
    // Its deadlines are real time: the driver may sleep until the first one.
    bool WantsFrames() const override { return false; }
    double WakeIn() const override;
};
