/*
 * Fills, hides and wires the pooled buttons of a member row and starts the calls behind them.
 * IsInvite decides which pair of buttons a slot shows, and each click works on the record last
 * written to that slot. A dashboard opens at once under the blocker, while resend and delete wait
 * for the confirmation before a task starts. Section is one value for the whole column, so the
 * latest SetProperty call decides it for every row.
 */
#include "core/tables/TableColumnUserButtons.h"

#include "core/tables/MemberRowActions.h"

namespace {
void Rebind(Button* button, const QObject* owner, std::function<void()> action)
{
    if (!button) return;
    // A slot is filled again and again; without this, one click would also run the actions of the
    // records shown there before.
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
    // The handlers hold their own copy of the record, so they do not depend on the caller's
    // reference; the index only finds the slot's loader.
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

// Hides the buttons without unbinding them; the next SetProperty replaces the handlers.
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
    MemberRowActions::OpenDashboard(this, data.Instance, Section, [this, index](bool busy) {
        SetShown(_blocker, busy);
        ShowLoader(index, busy);
    });
}

void TableColumnUserButtons::ResendInviteEmail(int index, const OrgUser& data)
{
    // The id is copied because data belongs to the click handler, which a rebinding of the slot
    // can destroy before the question is answered.
    MemberRowActions::Confirm(Confirm, MemberRowActions::InviteCall::Resend, data, InviteeNoun, this,
                              [this, index, id = data.Instance] {
                                  StartTask(MemberRowActions::Run(MemberRowActions::InviteCall::Resend, id,
                                                                  [this, index](bool on) { ShowLoader(index, on); }, table));
                              });
}

void TableColumnUserButtons::DeleteInvite(int index, const OrgUser& data)
{
    MemberRowActions::Confirm(Confirm, MemberRowActions::InviteCall::Delete, data, InviteeNoun, this,
                              [this, index, id = data.Instance] {
                                  StartTask(MemberRowActions::Run(MemberRowActions::InviteCall::Delete, id,
                                                                  [this, index](bool on) { ShowLoader(index, on); }, table));
                              });
}
