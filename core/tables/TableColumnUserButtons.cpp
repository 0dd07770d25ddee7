#include "core/tables/TableColumnUserButtons.h"

#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/tables/MemberDashboard.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/NotificationsManager.h"

namespace {
constexpr float kToastSeconds = 8;

void Rebind(Button* button, const QObject* owner, std::function<void()> action)
{
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

void SetShown(QWidget* widget, bool shown)
{
    if (widget) widget->setVisible(shown);
}
}

void TableColumnUserButtons::SetProperty(int index, const OrgUser& data, bool isAdmin)
{
    if (!HasSlot(index)) return;
    const UserButtons& b = _buttons[std::size_t(index)];
    Rebind(b.Dashboard, this, [this, index, data] { LoadDashboard(index, data); });
    Rebind(b.Settings, this, [this, data] {
        if (ShowEditPopup) ShowEditPopup(data);
    });
    Rebind(b.ResendEmail, this, [this, index, data] { ResendInviteEmail(index, data); });
    Rebind(b.Delete, this, [this, index, data] { DeleteInvite(index, data); });
    SetShown(b.Dashboard, !data.IsInvite);
    SetShown(b.Settings, !data.IsInvite);
    SetShown(b.ResendEmail, data.IsInvite);
    SetShown(b.Delete, data.IsInvite);
    Section = isAdmin ? OrgDashboardOrgSectionPage::Trainer : OrgDashboardOrgSectionPage::Enduser;
}

void TableColumnUserButtons::Clear(int index)
{
    if (!HasSlot(index)) return;
    const UserButtons& b = _buttons[std::size_t(index)];
    for (Button* button : {b.Dashboard.data(), b.Settings.data(), b.ResendEmail.data(), b.Delete.data()})
        SetShown(button, false);
}

void TableColumnUserButtons::ShowLoader(int index, bool shown)
{
    if (HasSlot(index)) SetShown(_buttons[std::size_t(index)].Loader, shown);
}

void TableColumnUserButtons::LoadDashboard(int index, const OrgUser& data)
{
    const OrgDashboardOrgSectionPage section = Section;
    SetShown(_blocker, true);
    ShowLoader(index, true);
    // A dashboard that cannot open gives the page back and says so (the loader would
    // otherwise stay over the page).
    auto failed = WhileAlive(this, [this, index] {
        SetShown(_blocker, false);
        ShowLoader(index, false);
        NotificationsManager::ShowNotification(NotificationType::ERROR, DashboardFailedText, kToastSeconds);
    });
    const bool opening = MemberDashboard::Open(
        data.Instance,
        [section](DataManager& d) {
            if (d.AdminUserAuthData) return;
            d.PreviousOrgDashPage = OrgDashboardPage::Organization;
            d.PreviousOrgDashOrgSectionPage = section;
        },
        failed);
    if (!opening) {
        SetShown(_blocker, false);
        ShowLoader(index, false);
    }
}

void TableColumnUserButtons::ResendInviteEmail(int index, const OrgUser& data)
{
    if (!Confirm) return;
    Confirm->ShowPopup(QStringLiteral("Are you sure you want to resend the invitation email to ") + data.Email +
                           QStringLiteral("?"),
                       WarningColor::Yellow, QStringLiteral("RESEND"), false, true, nullptr);
    Confirm->OnContinue.RemoveAllListeners();
    Confirm->OnContinue.AddListener(this, [this, index, id = data.Instance] {
        StartTask(RunInviteCall(index, InviteCall::Resend, id));
    });
}

void TableColumnUserButtons::DeleteInvite(int index, const OrgUser& data)
{
    if (!Confirm) return;
    Confirm->ShowPopup(QStringLiteral("Are you sure you want to delete this invitation? The ") + InviteeNoun +
                           QStringLiteral(" won't be able to sign up anymore."),
                       WarningColor::Red, QStringLiteral("DELETE"), false, true, nullptr);
    Confirm->OnContinue.RemoveAllListeners();
    Confirm->OnContinue.AddListener(this, [this, index, id = data.Instance] {
        StartTask(RunInviteCall(index, InviteCall::Delete, id));
    });
}

Task TableColumnUserButtons::RunInviteCall(int index, InviteCall call, QString invitation)
{
    ShowLoader(index, true);
    std::optional<bool> done;
    if (DataEditManager* hub = DataEditManager::Instance()) {
        done = co_await AwaitWrite<bool>([&](auto callback) {
            return call == InviteCall::Resend ? hub->ResendInviteEmail(invitation, callback)
                                              : hub->DeleteInvitation(invitation, callback);
        });
    }
    ShowLoader(index, false);
    const bool resend = call == InviteCall::Resend;
    if (!done || !*done) {
        NotificationsManager::ShowNotification(NotificationType::ERROR, resend ? ResendFailedText : DeleteFailedText,
                                               kToastSeconds);
        co_return;
    }
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, resend ? ResentText : DeletedText, kToastSeconds);
    if (table) table->FetchItems();
}
