#pragma once
// The buttons of a member row: a registered member's dashboard and settings, an invitation's
// resend and delete (each behind the table's confirmation), with the row's loader while a
// call runs. The edit popups belong to later screens: the page hands in ShowEditPopup.
#include "core/tables/Table.h"
#include "core/tables/TableColumn.h"
#include "engine/widgets/Button.h"
#include "records/DashboardPages.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupConfirm.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct UserButtons {
    QPointer<Button> Dashboard, Settings, ResendEmail, Delete;
    QPointer<QWidget> Loader;
};

class TableColumnUserButtons : public TableColumn {
    Q_OBJECT
public:
    std::vector<UserButtons> _buttons;
    QPointer<::Table> table;          // refetched after a resend or delete
    QPointer<PopupConfirm> Confirm;   // the table's confirmation
    QPointer<QWidget> _blocker;       // covers the screen while a dashboard opens
    std::function<void(const OrgUser&)> ShowEditPopup;
    // The dashboard's member section to come back to (set by SetProperty).
    OrgDashboardOrgSectionPage Section = OrgDashboardOrgSectionPage::Enduser;
    // The wording of the invitation delete ("user", or "trainer" for the trainers table).
    QString InviteeNoun = QStringLiteral("user");

    void AddSlot(UserButtons buttons) { _buttons.push_back(std::move(buttons)); }
    void SetProperty(int index, const OrgUser& data, bool isAdmin);
    void Clear(int index) override;
    int SlotCount() const override { return int(_buttons.size()); }

    void LoadDashboard(int index, const OrgUser& data);
    void ResendInviteEmail(int index, const OrgUser& data);
    void DeleteInvite(int index, const OrgUser& data);

private:
    void ShowLoader(int index, bool shown);
};
