/*
 * Takes a click on a member row through to the service and back to the table. An invitation takes
 * two steps: Confirm shows the popup and leaves `start` on its continue event, and Run then sends
 * the call, reports the outcome by toast and refetches. OpenDashboard needs no confirmation and
 * reports its progress through `busy` alone. Nothing is stored between calls, so what a step needs
 * travels in its arguments and captures.
 */
#include "core/tables/MemberRowActions.h"

#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/tables/MemberDashboard.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/ShowToast.h"

namespace {
constexpr float kToastSeconds = 8;
}

void MemberRowActions::OpenDashboard(const QObject* owner, const QString& userInstance,
                                     OrgDashboardOrgSectionPage section, std::function<void(bool)> busy)
{
    if (busy) busy(true);
    auto failed = WhileAlive(owner, [busy] {
        if (busy) busy(false);
        Toasts::Show(NotificationType::ERROR, DashboardFailedText, kToastSeconds);
    });
    // The setup callback notes the section to return to. `failed` covers an opening that started
    // and then broke down, while a false return means none was started.
    const bool opening = MemberDashboard::Open(
        userInstance,
        [section](DataManager& d) {
            // The way back reopens this section; an administrator already in another's name keeps theirs.
            if (d.AdminUserAuthData) return;
            d.PreviousOrgDashPage = OrgDashboardPage::Organization;
            d.PreviousOrgDashOrgSectionPage = section;
        },
        failed);
    if (!opening && busy) busy(false);  // another scene is on its way
}

void MemberRowActions::Confirm(PopupConfirm* confirm, InviteCall call, const OrgUser& data, const QString& invitee,
                               const QObject* owner, std::function<void()> start)
{
    if (!confirm) return;
    if (call == InviteCall::Resend)
        confirm->ShowPopup(QStringLiteral("Are you sure you want to resend the invitation email to ") + data.Email +
                               QStringLiteral("?"),
                           WarningColor::Yellow, QStringLiteral("RESEND"), false, true, nullptr);
    else
        confirm->ShowPopup(QStringLiteral("Are you sure you want to delete this invitation? The ") + invitee +
                               QStringLiteral(" won't be able to sign up anymore."),
                           WarningColor::Red, QStringLiteral("DELETE"), false, true, nullptr);
    // The popup is shared by the rows, so listeners left from an earlier question must go first;
    // otherwise continuing here would also start that row's call.
    confirm->OnContinue.RemoveAllListeners();
    confirm->OnContinue.AddListener(owner, std::move(start));
}

// The parameters are taken by value because the coroutine outlives its caller's statement:
// references could dangle once it suspends.
Task MemberRowActions::Run(InviteCall call, QString invitation, std::function<void(bool)> loader, QPointer<Table> table)
{
    if (loader) loader(true);
    // Stays empty when there is no DataEditManager, which ends in the same failure toast as a
    // false answer.
    std::optional<bool> done;
    if (DataEditManager* hub = DataEditManager::Instance()) {
        done = co_await AwaitWrite<bool>([&](auto callback) {
            return call == InviteCall::Resend ? hub->ResendInviteEmail(invitation, callback)
                                              : hub->DeleteInvitation(invitation, callback);
        });
    }
    if (loader) loader(false);
    const bool resend = call == InviteCall::Resend;
    if (!done || !*done) {
        Toasts::Show(NotificationType::ERROR, resend ? ResendFailedText : DeleteFailedText, kToastSeconds);
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, resend ? ResentText : DeletedText, kToastSeconds);
    if (table) table->FetchItems();
}
