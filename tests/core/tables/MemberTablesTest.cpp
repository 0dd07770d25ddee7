// The three member tables' query fragments, and their rows in both forms: the users table's
// column cells and the trainers and groups tables' pooled rows.
#include "core/tables/TableAdmins.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/theme/TablePalette.h"

namespace {
// The using-declaration makes RenderRow public here, so a test can draw a single slot directly
// without fetching a page of members.
class Users : public TableUsers {
public:
    using TableUsers::RenderRow;
};
}

class MemberTablesTest : public DataFixture {
protected:
    // The base set-up runs first and the data manager starts before components are added to the
    // scene's view.
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        host = CurrentScene().View();
    }
    QWidget* host = nullptr;
};

TEST_F(MemberTablesTest, FragmentsInTheTablesKeyOrder)
{
    auto* users = Engine::AddComponent<TableUsers>(host);
    auto* trainers = Engine::AddComponent<TableAdmins>(host);
    auto* groups = Engine::AddComponent<TableGroups>(host);
    // The table decides the order of the parameters, not the filters: the first case lists Status
    // first, yet Admins and UserType come out ahead of CurStatus. Values inside one parameter keep
    // their given order, as in tr9,tr4. "ALL" in a list drops that parameter altogether.
    // ShowPending is 1 when status "2" is among the chosen ones and 0 when it is not; the groups
    // table does not send it. Spaces in a search become %20.
    struct Case {
        const char* name;
        Table* table;
        TableFilters filters;
        QString search;
        QString fragment;
    } cases[] = {
        {"users by trainer, type and status", users,
         {{"Status", {"0"}}, {"UserType", {"baseline"}}, {"Admins", {"tr9", "tr4"}}}, "",
         "&Admins=tr9,tr4&UserType=baseline&CurStatus=0&ShowPending=0"},
        {"users with every status", users, {{"Status", {"ALL", "0", "1", "2"}}}, "", "&ShowPending=1"},
        {"users searched", users, {{"Status", {"0", "1", "2"}}}, "Mary Jo", "&CurStatus=0,1,2&Name=Mary%20Jo&ShowPending=1"},
        {"trainers by group and status, searched", trainers, {{"Groups", {"grp-7"}}, {"Status", {"1"}}}, "Ko",
         "&Groups=grp-7&CurStatus=1&Name=Ko&ShowPending=0"},
        {"groups by two trainers, searched", groups, {{"AdminId", {"tr4", "tr6"}}}, "Early birds",
         "&AdminID=tr4,tr6&GroupName=Early%20birds"},
        {"groups by every trainer", groups, {{"AdminId", {"ALL", "tr4"}}}, "", ""},
    };
    for (const Case& c : cases) {
        // One users table serves three cases, so filters and search text are both overwritten each
        // time, the empty search included; otherwise an earlier value would leak into the next
        // fragment.
        c.table->Filters = c.filters;
        c.table->searchString = c.search;
        EXPECT_EQ(c.table->GetFiltersAPIParameters(), c.fragment) << c.name;
    }
}

TEST_F(MemberTablesTest, UsersRowsInColumnCells)
{
    auto* users = Engine::AddComponent<Users>(host);
    // The columns hold no widgets until AddSlot is called. One slot is added to each, so the 0
    // passed to RenderRow below addresses the same row in all five columns.
    users->TableColumnName = Engine::AddComponent<TableColumnText>(host);
    users->TableColumnStatus = Engine::AddComponent<TableColumnText>(host);
    users->TableColumnBillingType = Engine::AddComponent<TableColumnText>(host);
    users->TableColumnSelect = Engine::AddComponent<TableColumnSelect>(host);
    users->TableColumnUserButtons = Engine::AddComponent<TableColumnUserButtons>(host);
    auto* name = new Label({}, host);
    auto* status = new Label({}, host);
    auto* billing = new Label({}, host);
    auto* toggle = new Toggle({}, host);
    // The fifth member is left null, so this row is drawn without it.
    UserButtons b{new Button({}, host), new Button({}, host), new Button({}, host), new Button({}, host), nullptr};
    users->TableColumnName->AddSlot(name);
    users->TableColumnStatus->AddSlot(status);
    users->TableColumnBillingType->AddSlot(billing);
    // The checkbox is the only widget given here; the two null arguments leave the slot without a
    // row and a hover, which showing and hiding the box does not need.
    users->TableColumnSelect->AddSlot({toggle, nullptr}, nullptr, nullptr);
    users->TableColumnUserButtons->AddSlot(b);

    OrgUser invite;
    invite.Instance = "inv-1";
    invite.Email = "new@example.org";
    invite.CurStatus = "2";
    invite.IsInvite = true;
    // The first argument is the slot on the page and the second the row's number in the list. An
    // invitation has no name to show, so its email takes the name cell, in the inactive colour.
    users->RenderRow(0, 1, std::make_shared<TableItemUser>("inv-1", invite));
    EXPECT_EQ(name->Text(), "new@example.org");
    EXPECT_EQ(status->Text(), "Awaiting Registration");
    EXPECT_EQ(name->Color(), users->TableColumnName->_inactiveColor);
    EXPECT_TRUE(toggle->isHidden());
    EXPECT_TRUE(b.Dashboard->isHidden());
    EXPECT_FALSE(b.ResendEmail->isHidden());

    OrgUser off;
    off.Instance = "u-2";
    off.FirstName = "Mia";
    off.LastName = "Laurent";
    off.CurStatus = "1";
    off.IsB2B2C = true;
    // The same slot is drawn again for a member, so whatever the invitation hid must come back:
    // the checkbox was hidden above and has to be visible now.
    users->RenderRow(0, 2, std::make_shared<TableItemUser>("u-2", off));
    EXPECT_EQ(name->Text(), "Mia Laurent");
    EXPECT_EQ(status->Text(), "Deactivated");
    EXPECT_EQ(billing->Text(), "") << "no billing for a deactivated member";
    EXPECT_FALSE(toggle->isHidden());

    // A null item empties the slot, as for a page with fewer items than slots: text goes blank and
    // the checkbox is hidden.
    users->RenderRow(0, 3, nullptr);
    EXPECT_EQ(name->Text(), "");
    EXPECT_TRUE(toggle->isHidden());
}

TEST_F(MemberTablesTest, TrainerAndGroupPooledRows)
{
    auto* row = new QWidget(host);
    // A pooled row is one component that holds its widgets directly, unlike the users table with
    // its one component per column. They are all assigned before the first PopulateUI call.
    auto* item = Engine::AddComponent<TablePopulateItemAdmins>(row);
    item->ID = new Label({}, row);
    item->Name = new Label({}, row);
    item->Groups = new Label({}, row);
    item->Users = new Label({}, row);
    item->Status = new Label({}, row);
    item->Toggle = new Toggle({}, row);
    item->SelectOverlay = new QWidget(row);
    item->LoadDashboardButton = new Button({}, row);
    item->ShowEditUserPopup = new Button({}, row);
    item->ResendInviteEmailButton = new Button({}, row);
    item->DeleteInviteButton = new Button({}, row);

    OrgAdmin invite;
    invite.Instance = "inv-9";
    invite.Email = "coach@example.org";
    invite.IsInvite = true;
    invite.CurStatus = "2";
    invite.NumGroups = "3";
    item->PopulateUI(std::make_shared<TableItemAdmin>("inv-9", invite), 4);
    EXPECT_EQ(item->ID->Text(), "4.");
    EXPECT_EQ(item->Name->Text(), "coach@example.org");
    // The invitation carries a group count of "3", but its cell stays blank.
    EXPECT_EQ(item->Groups->Text(), "");
    // The same status "2" reads Pending here, while the users table words it as Awaiting
    // Registration.
    EXPECT_EQ(item->Status->Text(), "Pending");
    EXPECT_EQ(item->Status->Color(), item->disabledColor);
    EXPECT_TRUE(item->Toggle->isHidden());
    EXPECT_TRUE(item->SelectOverlay->isHidden());
    EXPECT_FALSE(item->ResendInviteEmailButton->isHidden());
    EXPECT_TRUE(item->LoadDashboardButton->isHidden());

    OrgAdmin off;
    off.Instance = "usr-2003";
    off.FirstName = "Tomas";
    off.LastName = "Berg";
    off.CurStatus = "1";
    off.NumGroups = "1";
    off.NumUsers = "0";
    // The row is reused for a deactivated trainer, so the texts and the set of buttons must switch
    // over completely: dashboard and edit appear, and the delete button of an invitation goes.
    item->PopulateUI(std::make_shared<TableItemAdmin>("usr-2003", off), 5);
    EXPECT_EQ(item->Status->Text(), "Inactive");
    EXPECT_EQ(item->Status->Color(), item->disabledColor);
    // A count of zero is shown as "0"; it is not treated like a missing value.
    EXPECT_EQ(item->Users->Text(), "0");
    EXPECT_FALSE(item->LoadDashboardButton->isHidden());
    EXPECT_FALSE(item->ShowEditUserPopup->isHidden());
    EXPECT_TRUE(item->DeleteInviteButton->isHidden());

    auto* groupRow = new QWidget(host);
    auto* group = Engine::AddComponent<TablePopulateItemGroups>(groupRow);
    group->Name = new Label({}, groupRow);
    group->Users = new Label({}, groupRow);
    group->Trainer = new Label({}, groupRow);
    group->ShowEditUserPopup = new Button({}, groupRow);
    std::vector<QString> edited;
    // The callback records the id of the group it receives, which shows that a press hands over
    // the group last drawn in the row.
    group->PopupEditGroup = [&](const OrgGroup& g) { edited.push_back(g.Instance); };
    OrgGroup g;
    g.Instance = "grp-0";
    g.Owner = "Sam Okafor";
    group->PopulateUI(std::make_shared<TableItemGroup>("grp-0", g), 1);
    EXPECT_EQ(group->Name->Text(), "") << "a group without a name";
    // No user count was set on this group, and the cell falls back to "0", whereas the missing
    // name above stays blank.
    EXPECT_EQ(group->Users->Text(), "0");
    EXPECT_EQ(group->Trainer->Text(), "Sam Okafor");
    group->ShowEditUserPopup->Press();
    EXPECT_EQ(edited, std::vector<QString>{"grp-0"});
}
