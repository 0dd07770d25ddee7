// The members page inside the organisation dashboard, wired as the program wires it, against
// the demo organisation of the fake service over real HTTP: olivia's three sections, sam's two,
// the home's presets, and what each fetch sends.
#include "admin/DataManagerAdminStore.h"
#include "admin/members/MembersPage.h"
#include "programs/assign/PopupAssignPrograms.h"
#include "app/AppMembersPage.h"
#include "core/SceneNames.h"
#include "core/export/ExportData.h"
#include "core/export/PopupExportData.h"
#include "core/tables/MemberRowActions.h"
#include "core/tables/TableFilter.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "tests/app/OrgDashboardFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoService.h"
#include "ui/toasts/NotificationsManager.h"
#include "ui/toasts/ToastSink.h"

#include "engine/widgets/Toggle.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>

// Opens the dashboard as a given user and keeps the members page in `page`. Tests then press the
// page's real buttons, wait with Pump for the replies, and compare the widgets with the requests
// that the fake service logged.
class MembersPageTest : public OrgDashboardFixture {
protected:
    void SetUp() override
    {
        OrgDashboardFixture::SetUp();
        AppFolders::SetDataFolderOverride(folder.path());
        // The tests rely on this organisation's people: an open invitation in the first row and
        // Alex Martin in the second when sorted by first name.
        DemoOrganization::Install(service, std::make_shared<DemoOrganization>(25, "2025-03-10"));
    }
    void TearDown() override
    {
        // The launcher and the folder overrides are global. The export test installs a launcher
        // that refers to its own local variables, so it must be gone before another test could
        // call it.
        Opener::SetLauncher({});
        AppFolders::SetDownloadsFolderOverride({});
        AppFolders::SetDataFolderOverride({});
        OrgDashboardFixture::TearDown();
    }
    void InstallPages() override { InstallMembersPage(); }

    // Signs `user` in with the organisation record, opens the dashboard and its members page.
    void Open(const QString& userId, const QString& role)
    {
        OpenDashboard(userId, role);
        // A failed ASSERT in OpenDashboard returns only from that call, so the failure has to be
        // asked for here before the page is searched.
        if (HasFatalFailure()) return;
        page = SceneManager::Get().FindFirst<MembersPage>(true);
        ASSERT_NE(page, nullptr);
        dashboard->OpenPage(OrgDashboardPage::Organization);
        StepFrames(2);
        // The users section is the one shown at first. Waiting for it here means that every test
        // starts with a filled table and with the first GetUsers request in the log.
        ASSERT_TRUE(Settled(page->users));
    }
    bool Settled(Table* table)
    {
        // An idle table alone proves nothing, since it is idle before its first fetch as well; it
        // must also hold items. A null table never settles and lets the wait run out.
        return Pump([&] { return table && !table->isFetchingItems && !table->pageItems.empty(); });
    }
    // Returns a copy of the log as it is now. A test that waits for a new request has to call this
    // again on each try, as the Pump conditions do.
    std::vector<RecordedRequest> Sent(const std::string& servicePath) const { return service.Log().ForPath(ApiPath(servicePath)); }
    void Save(const QString& name)
    {
        StepFrames(3);
        QDir().mkpath("screenshots");
        EXPECT_TRUE(CurrentScene().View()->window()->grab().save("screenshots/" + name + ".png"));
    }
    // Finds the filter panel with the given FilterName among those registered for one table. The
    // same key can exist for several tables, so the table is matched first. Panels that are
    // already destroyed are skipped, and nullptr means there was no match.
    TableFilter* Panel(Table* table, const QString& key)
    {
        for (const auto& entry : page->selector->OrgTables)
            if (entry.Table == table)
                for (const QPointer<TableFilter>& f : entry.Filters)
                    if (f && f->FilterName == key) return f;
        return nullptr;
    }

    QTemporaryDir folder;
    MembersPage* page = nullptr;
};

TEST_F(MembersPageTest, TheOwnerSeesTheThreeSectionsAndEachFetchReloadsTheRecord)
{
    Open("usr-2001", "ORG_SUADMIN");
    const auto first = Sent("admin/GetUsers");
    ASSERT_FALSE(first.empty());
    // The very first query, before anyone has touched a filter: ten rows of page 1, sorted by
    // first name, with all three status values and the pending invitations included.
    EXPECT_EQ(first[0].rawQuery, "NumRows=10&PageNum=1&Sort_by=asc(FirstName)&CurStatus=0,1,2&ShowPending=1");
    EXPECT_EQ(page->users->pageItems.size(), 10u);
    // The invitation takes row 0, which moves Alex to row 1. Other tests here use these two
    // indexes directly.
    EXPECT_EQ(page->users->TableColumnName->_texts[0]->Text(), "invitee@northbridge.example") << "an invitation: its address as name";
    EXPECT_EQ(page->users->TableColumnName->_texts[1]->Text(), "Alex Martin");
    // isVisibleTo asks whether the tab would show if the page root were shown, so the answer does
    // not depend on the state of the widgets above the root.
    EXPECT_TRUE(page->view.trainersTab.tab->isVisibleTo(page->view.root));
    Save("members-users-olivia");

    // The two tables have different types, so they are cast to Table* to let one loop handle both.
    // The users section is left out because Open has already settled it.
    for (const auto& [tab, table, name] : {std::tuple{page->view.groupsTab.button.data(), static_cast<Table*>(page->groups), "groups"},
                                          std::tuple{page->view.trainersTab.button.data(), static_cast<Table*>(page->trainers), "trainers"}}) {
        SCOPED_TRACE(name);
        // Counted before the press, because opening the section is what sets off the fetch and,
        // after it, the reload of the organisation record.
        const size_t records = Sent("admin/GetOrgDetails").size();
        tab->Press();
        StepFrames(2);
        ASSERT_TRUE(Settled(table));
        EXPECT_FALSE(table->TableContent->isHidden());
        // The record reload follows the section's fetch, which a loaded machine may answer late.
        EXPECT_TRUE(Pump([&] { return Sent("admin/GetOrgDetails").size() > records; }));
        // The wait above ends at the first extra request; this line makes sure that it was the
        // only one so far.
        EXPECT_EQ(Sent("admin/GetOrgDetails").size(), records + 1) << "the section's fetch reloads the record once";
        Save(QStringLiteral("members-%1-olivia").arg(name));
    }
    // A page change of the trainers table reloads it once more.
    const size_t records = Sent("admin/GetOrgDetails").size();
    // Asks the table for a page directly, without going through the pager, to show that the reload
    // belongs to the fetch and not to the opening of the section.
    page->trainers->FetchItems(1, 1, true);
    ASSERT_TRUE(Pump([&] { return !page->trainers->isFetchingItems; }));
    EXPECT_TRUE(Pump([&] { return Sent("admin/GetOrgDetails").size() > records; }));
    EXPECT_EQ(Sent("admin/GetOrgDetails").size(), records + 1);
}

TEST_F(MembersPageTest, ATrainerHasNoTrainersSectionAndNeverAsksForTrainers)
{
    // Capturing starts before the page is opened, so that messages logged while it opens are kept
    // too.
    LogCapture log;
    Open("usr-2002", "ORG_ADMIN");
    EXPECT_FALSE(page->view.trainersTab.tab->isVisibleTo(page->view.root));
    page->view.groupsTab.button->Press();
    StepFrames(2);
    ASSERT_TRUE(Settled(page->groups));
    // The trainers table is still told to refill after a groups refresh. It stops at its role
    // check and writes the log line awaited below, so no GetAdmins request goes out.
    EXPECT_TRUE(Sent("admin/GetAdmins").empty());
    // The refill follows the groups' record reload, which a loaded machine may answer late.
    EXPECT_TRUE(Pump([] { return LogCapture::Lines().contains("Not SuAdmin. Returning."); }))
        << "a groups refresh asks the trainers table to refill";
    page->view.usersTab.button->Press();
    StepFrames(2);
    Save("members-users-sam");
}

TEST_F(MembersPageTest, TheHomesPresetTicksItsPanelsAndClearsTheRest)
{
    Open("usr-2001", "ORG_SUADMIN");
    page->view.groupsTab.button->Press();
    StepFrames(2);
    // Gives the groups table a search of its own first. The preset below is for the users table,
    // and only with something to clear can the test show that the other table is cleaned as well.
    page->groups->SearchField->SetText("Morning");
    page->groups->SubmitSearch();
    ASSERT_TRUE(Pump([&] { return !page->groups->isFetchingItems; }));

    // The preset maps panel names to the values to tick. It names two panels, so every other panel
    // of the users table has to fall back to its unfiltered state.
    OrganizationPagesPort::Get().SelectOrgTable(OrgDashboardOrgSectionPage::Enduser,
                                                {{"IsB2B2C", {"1"}}, {"Status", {"0"}}}, SelectOrgTableOptions{});
    StepFrames(2);
    EXPECT_FALSE(page->view.users.root->isHidden());
    EXPECT_TRUE(page->view.groups.root->isHidden());
    EXPECT_EQ(page->users->Filters.value("IsB2B2C"), QStringList{"1"});
    EXPECT_EQ(page->users->Filters.value("Status"), QStringList{"0"});
    // The Groups panel was not part of the preset, and "ALL" is how a panel without a restriction
    // records its choice.
    EXPECT_EQ(Panel(page->users, "Groups")->appliedFilters.value(0), "ALL");
    EXPECT_EQ(page->groups->searchString, "");
    // The panel called Status is sent as CurStatus. With only "0" ticked, pending invitations are
    // not asked for, so ShowPending changes from the 1 of the first load to 0.
    EXPECT_EQ(page->users->GetFiltersAPIParameters(), "&CurStatus=0&IsB2B2C=1&ShowPending=0");
    // Earlier GetUsers requests are in the log too, so the wait looks at the newest one until it
    // carries the new filter.
    ASSERT_TRUE(Pump([&] { return Sent("admin/GetUsers").back().rawQuery.find("IsB2B2C=1") != std::string::npos; }));
}

TEST_F(MembersPageTest, AnInvitationIsResentOrDeletedFromItsRow)
{
    Open("usr-2001", "ORG_SUADMIN");
    // This reference is used through two refetches of the table, so the entries of _buttons must
    // stay in place while the rows are filled anew.
    const UserButtons& invite = page->users->TableColumnUserButtons->_buttons[0];
    ASSERT_FALSE(invite.ResendEmail->isHidden());

    // Cancelled: nothing sent.
    invite.ResendEmail->Press();
    // The request depends on the confirmation dialog: pressing the row's button only opens it, and
    // cancelling has to end the matter there.
    page->confirm->CancelButton->Press();
    StepFrames(2);
    EXPECT_TRUE(Sent("admin/ResendInviteEmail").empty());

    // Refused by a server error: the runner's toast, then the row's; no refetch.
    service.SetNextFault(RouteKey::Exact("POST", "/api/admin/ResendInviteEmail"), Fault::Status(500));
    // All later list counts are relative to this number: unchanged after the refusal, one more
    // after the resend, two more after the deletion.
    size_t lists = Sent("admin/GetUsers").size();
    invite.ResendEmail->Press();
    page->confirm->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return !toasts.empty() && toasts.back().text == MemberRowActions::ResendFailedText; }));
    // The row's own message is the last toast, so the error from the runner is the one just before
    // it.
    EXPECT_EQ(toasts[toasts.size() - 2].level, ToastLevel::ERROR);
    EXPECT_EQ(Sent("admin/GetUsers").size(), lists);

    invite.ResendEmail->Press();
    page->confirm->SubmitButton->Press();
    // The toast and the refetch are awaited separately. The count is compared with ==, so a second
    // refetch arriving before the table is idle would fail the wait.
    ASSERT_TRUE(Pump([&] { return toasts.back().text == MemberRowActions::ResentText; }));
    ASSERT_TRUE(Pump([&] { return Sent("admin/GetUsers").size() == lists + 1 && !page->users->isFetchingItems; }));

    invite.Delete->Press();
    EXPECT_EQ(page->confirm->view.InfoText->Text(),
              "Are you sure you want to delete this invitation? The user won't be able to sign up anymore.");
    page->confirm->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return toasts.back().text == MemberRowActions::DeletedText; }));
    ASSERT_TRUE(Pump([&] { return Sent("admin/GetUsers").size() == lists + 2 && !page->users->isFetchingItems; }));
    // With the invitation gone, every row moves up by one and Alex takes row 0.
    EXPECT_EQ(page->users->TableColumnName->_texts[0]->Text(), "Alex Martin") << "the invitation is gone";
    EXPECT_EQ(Sent("admin/DeleteInvitation")[0].QueryValue("invitation"), "inv-3001");
}

// The search box comes back to the home, a row to the members page.
TEST_F(MembersPageTest, AlexsDashboardOpensFromTheSearchBox)
{
    Open("usr-2001", "ORG_SUADMIN");
    page->view.memberSearch->SetText("Alex");
    Step(0.5);
    // The suggestions come from a request of their own, so the list fills some time after the text
    // was set.
    ASSERT_TRUE(Pump([&] { return !page->search->Suggestions().empty(); }, 5000, 0));
    EXPECT_EQ(page->search->Suggestions()[0].Instance, "usr-1001");
    // Takes both the text and the index of the suggestion. The check above has made sure that
    // index 0 is Alex's account.
    page->search->ClickAutoComplete("Alex Martin", 0);
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::EndUserDashboard; }));
    EXPECT_EQ(data->ImpersonatingUser, "usr-1001");
    // The search was made on the members page, yet the page to return to is Home. The next test
    // starts from a row and expects Organization instead.
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
}

TEST_F(MembersPageTest, AlexsDashboardOpensFromHisRow)
{
    Open("usr-2001", "ORG_SUADMIN");
    // The buttons are addressed by row number, so this first makes sure that row 1 is Alex.
    // Otherwise the test could open another person's dashboard.
    ASSERT_EQ(page->users->pageItems[1]->ID, "usr-1001");
    page->users->TableColumnUserButtons->_buttons[1].Dashboard->Press();
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::EndUserDashboard; }));
    EXPECT_EQ(data->ImpersonatingUser, "usr-1001");
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Organization);
    // Coming from a row also remembers the section, so the way back can lead to the users and not
    // just to the page.
    EXPECT_EQ(data->PreviousOrgDashOrgSectionPage, OrgDashboardOrgSectionPage::Enduser);
}

// Tab walks the section tabs, the header, each row's checkbox and buttons, then the pager, in
// the users section's cells and in the trainers section's pooled rows alike.
TEST_F(MembersPageTest, TabReachesTheRowsBeforeThePager)
{
    Open("usr-2001", "ORG_SUADMIN");
    // The trainers' rows are created when their section loads, so it has to be opened before its
    // checkboxes can be looked for.
    page->view.trainersTab.button->Press();
    StepFrames(2);
    ASSERT_TRUE(Settled(page->trainers));
    for (const MembersSectionView* section : {&page->view.users, &page->view.trainers}) {
        // findChild returns one matching checkbox, which is enough: it must come after the
        // section's "select all" button and before its pager.
        QWidget* rowBox = section->rows->findChild<Toggle*>("RowSelect");
        QWidget* pagerButton = section->pager->findChild<Button*>();
        ASSERT_NE(rowBox, nullptr);
        ASSERT_NE(pagerButton, nullptr);
        std::vector<QWidget*> chain;
        // Qt's focus chain is a ring, so the walk ends when it is back at the users tab. The limit
        // of 5000 stops it if the ring never returns there.
        for (QWidget* w = page->view.usersTab.button; w && chain.size() < 5000; w = w->nextInFocusChain()) {
            chain.push_back(w);
            if (chain.size() > 1 && w == page->view.usersTab.button) break;
        }
        // Gives a widget's position in the chain, or the chain's length if it is not there. A
        // checkbox that Tab cannot reach therefore fails the comparison with the pager.
        const auto at = [&](QWidget* w) { return std::find(chain.begin(), chain.end(), w) - chain.begin(); };
        EXPECT_LT(at(section->selectAllButton), at(rowBox));
        EXPECT_LT(at(rowBox), at(pagerButton)) << section->root->objectName().toStdString();
    }
}

// "Assign programs" follows the users' selection and opens the queue editor for one member.
TEST_F(MembersPageTest, AssignProgramsFollowsTheSelection)
{
    Open("usr-2001", "ORG_SUADMIN");
    Button* assign = page->view.users.assignButton;
    StepFrames(2);
    // With no row ticked there is nobody to assign programs to, so the button has to refuse
    // presses.
    EXPECT_FALSE(assign->IsInteractable()) << "nothing ticked";
    page->users->SelectItem(1, true);  // Alex
    // The button picks up the new selection in a frame and not at the moment of the tick, so one
    // frame passes before it is checked.
    StepFrames(1);
    ASSERT_TRUE(assign->IsInteractable());
    assign->Press();
    StepFrames(2);
    EXPECT_TRUE(page->assignQueue->IsOpen());
}

// The members page's Export: each section's button opens the popup for its own table's
// selection; the dashboard's header has no export of its own.
namespace {
// The page keeps a list of export helpers, each with its own popup. The one that is open shows
// which section's button was pressed; nullptr means that none opened.
PopupExportData* OpenExport(const MembersPage* page)
{
    for (const QPointer<ExportData>& e : page->exports)
        if (e && e->PopupExportData && e->PopupExportData->IsOpen()) return e->PopupExportData;
    return nullptr;
}
}  // namespace

TEST_F(MembersPageTest, TheOwnerExportsEveryUserAndOpensTheSpreadsheet)
{
    QTemporaryDir downloads;
    AppFolders::SetDownloadsFolderOverride(downloads.path());
    QStringList opened;
    // Takes the place of starting the spreadsheet program: it records the arguments and reports
    // success. TearDown removes it, because it refers to the local list.
    Opener::SetLauncher([&](const QString&, const QStringList& args) {
        opened << args;
        return true;
    });
    Open("usr-2001", "ORG_SUADMIN");
    EXPECT_EQ(dashboard->findChild<QWidget*>(QStringLiteral("ExportButton")), nullptr) << "no header export";
    // Changes the sort order away from the first name used at the start. The export request must
    // carry the same order, which the last check finds as asc(LastName).
    page->users->SortByColumn(QStringLiteral("LastName"));
    ASSERT_TRUE(Pump([&] { return !page->users->isFetchingItems; }));
    // Selects every user and not only the ten on the page; the popup reports this through
    // areAllSelected.
    page->users->SelectAllItems();
    page->view.users.exportButton->Press();
    PopupExportData* popup = OpenExport(page);
    ASSERT_NE(popup, nullptr);
    // The popup opens before its data has arrived, so it is filled and photographed only after
    // this flag is set.
    ASSERT_TRUE(Pump([&] { return popup->areEADsFetched; }));
    StepFrames(3);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.leftSectionTitle->Text(), "Selected Users");
    EXPECT_EQ(popup->tableType, "Users");
    EXPECT_TRUE(popup->areAllSelected);
    popup->view.ToggleBoth->SetIsOn(true);
    StepFrames(2);
    QDir().mkpath("screenshots");
    EXPECT_TRUE(CurrentScene().View()->window()->grab().save("screenshots/export-popup.png"));

    popup->SubmitButton->Press();
    // Opening the file comes after saving it, so once the launcher has been called the spreadsheet
    // must be on disk.
    ASSERT_TRUE(Pump([&] { return !opened.isEmpty(); }));
    const QStringList saved = QDir(downloads.path()).entryList({"VXO-Export-*.xlsx"}, QDir::Files);
    // The downloads folder was empty at the start, so exactly one match means one file per export.
    // It also makes saved[0] valid on the next line.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(opened, QStringList{downloads.path() + "/" + saved[0]});
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "The exported document has been saved to your Downloads folder.");
    const auto exports = service.Log().ForPath("/api/admin/ExportUsers");
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].QueryValue("Order"), "asc(LastName)");
}

// The trainers section's Export speaks of its own table.
TEST_F(MembersPageTest, TheTrainersExportTakesTheTrainersSelection)
{
    Open("usr-2001", "ORG_SUADMIN");
    page->view.trainersTab.button->Press();
    StepFrames(2);
    ASSERT_TRUE(Pump([&] { return !page->trainers->isFetchingItems && !page->trainers->pageItems.empty(); }));
    // A single ticked row keeps areAllSelected false, in contrast to the owner's export of all
    // users above.
    page->trainers->SelectItem(0, true);
    page->view.trainers.exportButton->Press();
    PopupExportData* popup = OpenExport(page);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tableType, "Admins");
    EXPECT_EQ(popup->view.leftSectionTitle->Text(), "Selected Trainers");
    EXPECT_FALSE(popup->areAllSelected);
}

// Every header cell sits exactly over its column's cells: same left edge, same width, in each
// section and with every column choice of the users section.
namespace {
// The widgets of the widest row layout under `root` (the cells of a table row), left to right.
void Boxes(QLayout* layout, std::vector<QBoxLayout*>& out)
{
    // Items that hold a widget or a spacer have no layout, so the recursion passes null for them
    // and ends here. Only left-to-right boxes are collected, but the search goes down through
    // every kind of layout.
    if (!layout) return;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->direction() == QBoxLayout::LeftToRight) out.push_back(box);
    for (int i = 0; i < layout->count(); ++i) Boxes(layout->itemAt(i)->layout(), out);
}
// Finds the cells of a row without knowing how it is built: the horizontal box with the most items
// is taken to be the row itself. A row of seven cells wins over a cell that holds three buttons
// side by side.
std::vector<QWidget*> RowCells(QWidget* root)
{
    std::vector<QBoxLayout*> boxes;
    Boxes(root->layout(), boxes);
    // Boxes follows nested layouts but does not enter widgets, so the layout of each child widget
    // is started separately. A box may be collected only through its own widget this way.
    for (QWidget* w : root->findChildren<QWidget*>()) Boxes(w->layout(), boxes);
    QBoxLayout* best = nullptr;
    // Hidden widgets and spacers count here, so hiding columns does not hand the choice to a
    // smaller box. They are dropped afterwards, when the visible cells are gathered. On a tie the
    // first box found stays.
    for (QBoxLayout* box : boxes)
        if (!best || box->count() > best->count()) best = box;
    std::vector<QWidget*> cells;
    if (!best) return cells;
    for (int i = 0; i < best->count(); ++i)
        if (QWidget* w = best->itemAt(i)->widget(); w && !w->isHidden()) cells.push_back(w);
    return cells;
}
// Gives the cell's rectangle in the coordinates of `ref`, which must be one of its ancestors.
// Header and row cells have different parents, so their positions can only be compared this way.
QRect Span(QWidget* cell, QWidget* ref)
{
    return QRect(cell->mapTo(ref, QPoint(0, 0)), cell->size());
}
}  // namespace

TEST_F(MembersPageTest, HeaderCellsLineUpWithTheRowCells)
{
    Open("usr-2001", "ORG_SUADMIN");
    const MembersPageView& v = page->view;
    // Compares the header of one section with one of its rows; `choice` only labels the failure
    // messages. An ASSERT in here leaves the lambda and not the test, so the remaining column
    // choices are still checked.
    const auto check = [&](const MembersSectionView& section, const QString& rowName, const std::string& choice) {
        // Rows made in the last frame (a late reply on a busy machine) are laid out first, nested
        // layouts one level per pass.
        for (int pass = 0; pass < 4; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* row = section.rows->findChild<QWidget*>(rowName);
        ASSERT_NE(row, nullptr) << rowName.toStdString();
        // The "select all" cell stands over the row's checkbox and is not among `headers`, so it
        // is put in front to make the two lists match by index.
        std::vector<QWidget*> header{section.selectAll};
        for (const MemberHeaderView& h : section.headers)
            if (!h.cell->isHidden()) header.push_back(h.cell);
        const std::vector<QWidget*> cells = RowCells(row);
        // The counts must agree before the loop below uses one index for both lists. A column
        // hidden in the header but not in the rows is caught here.
        ASSERT_EQ(cells.size(), header.size()) << choice;
        QWidget* headerRow = section.selectAll->parentWidget();
        // If the content needs more width than the row has, the cells get squeezed or cut. The
        // left edges could still agree by chance, so the fit is checked by itself.
        EXPECT_LE(headerRow->minimumSizeHint().width(), headerRow->width()) << choice << ": the header fits its row";
        EXPECT_LE(row->minimumSizeHint().width(), row->width()) << choice << ": the row fits";
        for (std::size_t i = 0; i < header.size(); ++i) {
            const QRect over = Span(header[i], section.root), under = Span(cells[i], section.root);
            EXPECT_EQ(over.left(), under.left()) << choice << ", cell " << i;
            EXPECT_EQ(over.width(), under.width()) << choice << ", cell " << i;
            // QRect::right() is the last column of pixels inside the cell. A cell from 0 with a
            // width of 40 ends at 39, so a neighbour starting at 40 passes and one starting at 39
            // overlaps.
            if (i > 0) {
                EXPECT_GT(over.left(), Span(header[i - 1], section.root).right()) << choice << ", cell " << i;
            }
        }
        // Not every section has to offer a column chooser. Where there is one, it must end no
        // further right than the last cell of the row.
        if (section.columnsButton) {
            const QRect control = Span(section.columnsButton, section.root);
            EXPECT_LE(control.right(), Span(cells.back(), section.root).right()) << "the chooser stays over the buttons";
            EXPECT_LE(section.columnsButton->parentWidget()->minimumSizeHint().width(), control.width());
        }
    };
    for (const auto& [tab, section, table, rowName] :
         {std::tuple{v.usersTab.button.data(), &v.users, static_cast<Table*>(page->users), QStringLiteral("UserRow1")},
          std::tuple{v.groupsTab.button.data(), &v.groups, static_cast<Table*>(page->groups), QStringLiteral("GroupRow")},
          std::tuple{v.trainersTab.button.data(), &v.trainers, static_cast<Table*>(page->trainers), QStringLiteral("TrainerRow")}}) {
        SCOPED_TRACE(rowName.toStdString());
        // A section's rows get their final sizes only while it is shown, so each one is opened and
        // settled before it is measured.
        tab->Press();
        StepFrames(2);
        ASSERT_TRUE(Settled(table));
        StepFrames(2);
        check(*section, rowName, "every column");
    }

    // The users' column choices: each column hidden alone, then all the chooser lists.
    v.usersTab.button->Press();
    StepFrames(2);
    TableColumnFilter* chooser = page->userColumns;
    ASSERT_NE(chooser, nullptr);
    // Goes through the chooser as a user would: open it, set every toggle, then apply. `shown` is
    // asked for each column by index, so no toggle keeps its state from the round before.
    const auto choose = [&](const std::function<bool(int)>& shown) {
        v.users.columnsButton->Press();
        StepFrames(1);
        for (std::size_t k = 0; k < chooser->TableColumns.size(); ++k) chooser->TableColumns[k].Toggle->SetIsOn(shown(int(k)));
        chooser->ApplyFilters();
        StepFrames(2);
    };
    // Hides one column per round and shows all others. With the index 2, for example, the lambda
    // answers false for 2 and true for the rest, so column 1 from the previous round is back.
    for (std::size_t hidden = 0; hidden < chooser->TableColumns.size(); ++hidden) {
        choose([&](int k) { return k != int(hidden); });
        check(v.users, QStringLiteral("UserRow1"), "column " + std::to_string(hidden) + " hidden");
    }
    // The name is not among the columns that the chooser lists, so it remains when all of them are
    // switched off. This is the case with the most spare width to share out.
    choose([](int) { return false; });
    check(v.users, QStringLiteral("UserRow1"), "only the name");
    Save("members-users-only-name");
    // Goes from the narrowest choice back to the full one, to show that the cells return to their
    // places after having been hidden.
    choose([](int) { return true; });
    check(v.users, QStringLiteral("UserRow1"), "every column again");
}

// A toast on the dashboard comes under the top bar: it never covers who is signed in.
TEST_F(MembersPageTest, AToastLeavesTheTopBarFree)
{
    Open("usr-2001", "ORG_SUADMIN");
    // The other tests read their toasts from the fixture's list. This one needs the real toast
    // widget, because it measures where it is placed.
    ToastSinkPort::Reset();  // to the screen's toast layer
    NotificationsManager::ShowNotification(NotificationType::ERROR, QStringLiteral("Oops, something went wrong. Please try again later."), 8);
    StepFrames(3);
    QWidget* window = CurrentScene().View()->window();
    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("DashboardTopBar"));
    ASSERT_NE(bar, nullptr);
    // The bar and the toast have different parents, so both rectangles are worked out in window
    // coordinates before they are compared.
    const QRect barRect(bar->mapTo(window, QPoint(0, 0)), bar->size());
    NotificationsManager* host = NotificationsManager::Find();
    ASSERT_NE(host, nullptr);
    // Without this count the loop below could run over an empty list and the test would pass
    // without having looked at a toast.
    ASSERT_EQ(host->NotificationInstances().size(), 1u);
    for (const QPointer<ToastView>& toast : host->NotificationInstances()) {
        ASSERT_TRUE(toast && toast->isVisible());
        const QRect toastRect(toast->mapTo(window, QPoint(0, 0)), toast->size());
        EXPECT_FALSE(toastRect.intersects(barRect)) << "toast at y " << toastRect.top() << ", bar down to " << barRect.bottom();
    }
}

// Leaving the search field (its editing ends) with the text it searched keeps the ticked rows
// and asks for nothing; a changed text is a new search, which drops them.
TEST_F(MembersPageTest, LeavingTheSearchUnchangedKeepsTheSelection)
{
    Open("usr-2001", "ORG_SUADMIN");
    // The ticked row is the thing to watch: a new search would drop it, so its survival shows that
    // no search was started.
    page->users->SelectItem(1, true);
    ASSERT_EQ(page->users->selectedItems.size(), 1u);
    const std::size_t lists = Sent("admin/GetUsers").size();
    InputField* search = page->view.users.search;
    // An empty text and one of blanks both mean "no search", which is what the table has at this
    // point. The blanks must therefore not count as a changed text.
    for (const QString& text : {QString(), QStringLiteral("  ")}) {
        search->ActivateInputField();
        // The text is set while the field is being edited, so that ending the edit on the next
        // line is what hands it to the table.
        search->SetText(text);
        search->DeactivateInputField();
        StepFrames(2);
        EXPECT_EQ(page->users->selectedItems.size(), 1u) << "'" << text.toStdString() << "' is the search it had";
        EXPECT_EQ(Sent("admin/GetUsers").size(), lists);
    }

    search->ActivateInputField();
    search->SetText(QStringLiteral("Ava"));
    search->DeactivateInputField();
    // Waits for one new list request and for the table to be idle again, since the selection below
    // has to be made on the new rows.
    ASSERT_TRUE(Pump([&] { return Sent("admin/GetUsers").size() == lists + 1 && !page->users->isFetchingItems; }));
    EXPECT_TRUE(page->users->selectedItems.empty()) << "a new search drops the selection";
    EXPECT_EQ(page->users->searchString, "Ava");
    page->users->SelectItem(1, true);
    // Enters and leaves the field without touching its text. The comparison must now be with
    // "Ava", the last text searched, and not with the empty text from the start.
    search->ActivateInputField();
    search->DeactivateInputField();
    StepFrames(2);
    EXPECT_EQ(page->users->selectedItems.size(), 1u) << "leaving it again changes nothing";
    EXPECT_EQ(Sent("admin/GetUsers").size(), lists + 1);
}
