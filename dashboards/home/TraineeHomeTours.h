#pragma once
// The trainee home's tour chain after its welcome: the new features since the last sign-in,
// the initial-baseline tours, then the family invitation.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

namespace TraineeHomeTours {
struct Chain {
    const QObject* owner = nullptr;      // the home: its steps end with it
    bool advancedAdministrator = false;  // an advanced administrator viewing this trainee
    std::function<void(int unassigned, bool firstSetup)> showSubAccounts;
};
// Queues "CompleteSession" and "LoadEnduser" and fires the queue; the chain follows the welcome.
void Start(const Chain& chain);
// The steps, in order.
void AfterWelcome(const Chain& chain);
void LoadBaseLineOnboarding(const Chain& chain);
void ShowSubAccountPopup(const Chain& chain);
// The family reminder is due 7 days after the first sign-in (a service date text), local time.
bool IsReminderDue(const QString& firstLoginDate, const QDateTime& now);
}
