// Program assignment against the fake service's demo members: the button's enabling, the
// bulk add through the chooser, the queue editor's load, save and skip, and their failures.
// The members are the real users and trainers tables, each with its button, wired as the
// members page wires them. Screenshots go to screenshots/assign-*.png in the build tree.
#include "programs/assign/ListReordering.h"
#include "programs/assign/PopupAssignPrograms.h"
#include "programs/assign/UpdateOrgUserPrograms.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableColumnText.h"
#include "engine/widgets/Label.h"
#include "core/tables/TableUsers.h"
#include "programs/designer/ProgramsStore.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/popups/PopupFrame.h"

#include "core/net/APIUtils.h"
#include "core/net/ApiFailureToasts.h"
#include "tests/programs/DemoCatalogueFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrganization.h"

#include <QCoreApplication>
#include <QDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::json;
// The tests replace or fault these routes by exact verb and path. kSave and kBulk differ only by
// the final s: the first takes one member's whole queue, the second adds one program to several
// members.
const RouteKey kQueue = RouteKey::Exact("GET", "/api/admin/GetUserVXps");
const RouteKey kSave = RouteKey::Exact("PUT", "/api/admin/AssignProgramToUser");
const RouteKey kBulk = RouteKey::Exact("PUT", "/api/admin/AssignProgramToUsers");
const RouteKey kCounter = RouteKey::Exact("PUT", "/api/admin/UpdateProgramCounter");

// Stands behind ProgramsStorePort so that the programs on offer are the ones SetUp lists, whatever
// the demo catalogue holds. The list is returned by value, so a caller cannot change it through
// the result.
class AssignStore : public ProgramsStore {
public:
    std::vector<OrgInfoProgram> OrgPrograms() const override { return programs; }
    std::vector<OrgInfoProgram> programs;
};

// A table of the test's own rows for the enabling rule.
class TestTable : public TableUsers {
public:
    // Counts the call instead of requesting a page, so no reply can replace the rows and selection
    // the test sets by hand.
    void FetchItems() override { ++fetches; }
    int fetches = 0;
};

// The id doubles as row ID, Instance and first name. The enabling rule depends on
// HasCustomizableProgram, so that flag is the one thing the cases vary.
std::shared_ptr<TableItem> Member(const QString& id, bool customizable)
{
    auto item = std::make_shared<TableItemUser>();
    item->ID = id;
    item->UserData.Instance = id;
    item->UserData.FirstName = id;
    item->UserData.HasCustomizableProgram = customizable;
    return item;
}

// The users and trainers tables with their assignment buttons, sharing one chooser and one
// queue editor, as on the members page (the chooser first: the editor's confirmation opens
// above both).
struct AssignHarness {
    // QPointers do not own: the widgets belong to their Qt parents, and a pointer turns null once
    // its widget is destroyed.
    QPointer<TableUsers> usersList;
    QPointer<TableAdmins> adminsList;
    QPointer<Button> usersButton, adminsButton;
    QPointer<PopupDropdownSelect> chooser;
    QPointer<PopupAssignPrograms> queueEditor;
    QPointer<TableColumnText> programColumn;  // the users' current program, one label a row
    // Indexed like the users table's page: cell i shows the program of pageItems[i].
    std::vector<QPointer<Label>> programCells;

    // The order matters. Wire copies the chooser and editor pointers into each button's component,
    // so both popups must exist before it runs, and the label loop reads the ItemsPerPage set just
    // above it.
    void Build(QWidget* host, QWidget* popupLayer)
    {
        chooser = PopupDropdownSelectView::Create(popupLayer, QStringLiteral("AssignProgramsChooser"));
        queueEditor = PopupAssignProgramsView::Create(popupLayer);
        usersList = Engine::AddComponent<TableUsers>(host);
        adminsList = Engine::AddComponent<TableAdmins>(host);
        programColumn = Engine::AddComponent<TableColumnText>(host);
        usersList->TableColumnProgram = programColumn;
        // The list type is spelled out because the two QPointers have different types, from which
        // a plain braced list could not deduce a common one.
        for (Table* table : std::initializer_list<Table*>{usersList, adminsList}) table->ItemsPerPage = 20;
        for (int i = 0; i < usersList->ItemsPerPage; ++i) {
            programCells.emplace_back(new Label({}, host));
            programColumn->AddSlot(programCells.back());
        }
        usersButton = Wire(host, usersList);
        adminsButton = Wire(host, adminsList);
    }
    // Every button made here gets the same two popups. The confirmation is the queue editor's own,
    // so a submit from the chooser is confirmed in that popup too.
    Button* Wire(QWidget* host, Table* table)
    {
        auto* button = new Button(QStringLiteral("Assign programs"), host);
        auto* assign = Engine::AddComponent<UpdateOrgUserPrograms>(button);
        assign->TableUsers = table;
        assign->PopupPrograms = queueEditor;
        assign->PopupDropdown = chooser;
        assign->PopupConfirm = queueEditor->view.PopupConfirm;
        return button;
    }
};

// Each page test follows one path: OpenPage builds and fills the tables, Tick selects members, a
// button press opens a popup, and Pump runs the loop until the awaited reply has taken effect. The
// results are then read from the widgets, the toasts and the service's request log.
class AssignProgramsTest : public DemoCatalogueFixture {
protected:
    void SetUp() override
    {
        DemoCatalogueFixture::SetUp();
        // The member lists come from the demo organisation, the queues from the catalogue.
        DemoOrganization::Install(service, std::make_shared<DemoOrganization>(0, "2026-01-10"));
        store = std::make_shared<AssignStore>();
        // The entries are picked for their edge cases. Two programs share the title "Core
        // Program", so a title cannot identify one; " vxp-sprint " and its title carry blanks that
        // must not reach the service; "vxp-ghost" is offered here but unknown to the service.
        store->programs = {{"vxp-default-core", "Core Program", "core"},
                           {"vxp-foundations", "Foundations", "core"},
                           {" vxp-sprint ", " Sprint #2 (B) ", "custom"},
                           {"vxp-default-baseline", "Baseline Program", "baseline"},
                           {"vxp-default-vision", "Vision Program", "vision"},
                           {"vxp-lab", "Core Program", "core"},
                           {"vxp-ghost", "Ghost", "core"}};
        ProgramsStorePort::Install(store);
    }
    void TearDown() override
    {
        // The port is static and would carry this store into the next test, so it is reset along
        // with the fixture.
        ProgramsStorePort::Reset();
        DataFixture::TearDown();
    }
    // Returns nothing because ASSERT_TRUE needs a void function; a failed one ends this helper,
    // not the test that called it.
    void OpenPage()
    {
        data->LoadOrganizationInfo();
        ASSERT_TRUE(Pump([&] { return data->OrganizationInfo.has_value(); }));
        window = new QWidget(CurrentScene().View());
        window->resize(1280, 800);
        auto* host = new QWidget(window);
        host->resize(1280, 800);
        page = std::make_unique<AssignHarness>();
        page->Build(host, PopupFrame::Layer(window, 80, QStringLiteral("AssignPopups")));
        window->show();
        window->window()->resize(1280, 800);
        window->window()->show();
        Settle();  // the tables' start-up, before their first fetch
        for (Table* table : std::initializer_list<Table*>{page->usersList, page->adminsList}) {
            table->Init();
            table->FetchItems();
        }
        // The row checks keep the wait from passing before a fetch has brought anything, when
        // neither table is fetching yet. The running-calls check covers requests other than the
        // two tables' own, so the tests start with no reply outstanding.
        ASSERT_TRUE(Pump([&] {
            return !page->usersList->isFetchingItems && !page->adminsList->isFetchingItems &&
                   !page->usersList->pageItems.empty() && !page->adminsList->pageItems.empty() &&
                   APIUtils::RunningAPICallsDict.isEmpty();
        }));
        Settle();
    }
    // For work that is put off to a later step or event and has no condition to wait for. Where
    // there is a condition, Pump is the better choice, since it waits as long as the reply takes.
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    // Ticks or unticks the row of member `id` on the table's page.
    void Tick(Table* table, const QString& id, bool on = true)
    {
        const auto& items = table->pageItems;
        // Matches are counted rather than stopping at the first, so an id missing from the page
        // (0) and one listed twice (2) both fail here instead of later in a puzzling way.
        int found = 0;
        for (int i = 0; i < int(items.size()); ++i)
            if (items[std::size_t(i)]->ID == id) {
                table->SelectItem(i, on);
                ++found;
            }
        EXPECT_EQ(found, 1) << id.toStdString();
    }
    PopupAssignPrograms* Editor() const { return page->queueEditor; }
    ListReordering* Queue() const { return Editor()->view.ListReordering; }
    // Serves the chooser as well as the editor, since Wire hands this same popup to both buttons.
    PopupConfirm* Confirm() const { return Editor()->view.PopupConfirm; }
    // Opens the queue editor for one trainee and waits for the queue.
    void EditQueueOf(const QString& id)
    {
        // Expects no other member to be ticked: with one, the button opens the queue editor, with
        // several it opens the chooser and the check below fails.
        Tick(page->usersList, id);
        page->usersButton->Press();
        ASSERT_TRUE(Editor()->IsOpen());
        ASSERT_TRUE(Pump([&] { return !Editor()->IsLoading(); }));
    }
    // Matches the whole text and says nothing of how often it appeared; a test that needs the
    // number counts the toasts itself.
    bool Toasted(const QString& text) const
    {
        return std::any_of(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == text; });
    }
    // The queue as the editor holds it now, in order, including changes that have not been saved.
    QStringList Ids() const
    {
        QStringList ids;
        for (const QueueEntry& e : Queue()->Entries()) ids << e.Instance;
        return ids;
    }
    // Reads are left out, so a test can compare the full sequence of writes, and their order,
    // without listing the page's GET requests.
    std::vector<std::string> WritePaths() const
    {
        std::vector<std::string> paths;
        for (const RecordedRequest& r : service.Log().All())
            if (r.verb == "PUT") paths.push_back(r.path);
        return paths;
    }
    // The index is a position in AvailableItems, as LeftRowOf returns it.
    Toggle* Left(int i) const { return Queue()->view.ContentLeftSide->Row(i)->findChild<Toggle*>(); }
    // Looks a program up by Instance because the title "Core Program" would match two rows. Gives
    // -1 when the program is not on offer.
    int LeftRowOf(const QString& instance) const
    {
        const auto& items = Queue()->AvailableItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[std::size_t(i)].Instance == instance) return i;
        return -1;
    }
    // Settles first so that the picture shows pending layout and repaint work. The folder is found
    // from the executable's directory, two levels up, and a picture that cannot be written fails
    // the test.
    void Shoot(const QString& name)
    {
        Settle();
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().toImage().save(dir + "/assign-" + name + ".png"));
    }

    std::shared_ptr<AssignStore> store;
    QPointer<QWidget> window;
    std::unique_ptr<AssignHarness> page;
};

// The button is on when at least one member is ticked, every ticked member has a customizable
// program, and select-all is off.
TEST_F(AssignProgramsTest, TheButtonFollowsTheSelection)
{
    auto* host = new QWidget(CurrentScene().View());
    auto* table = Engine::AddComponent<TestTable>(host);
    auto* button = new Button(QStringLiteral("Assign programs"), host);
    auto* assign = Engine::AddComponent<UpdateOrgUserPrograms>(button);
    assign->TableUsers = table;
    host->show();
    Step();
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<TableItem>> selected;
        bool allSelected, enabled;
    };
    // With select-all on, the ticked rows are the exclusions. The last case therefore stays off
    // even though its one row would enable the button if it were a plain selection.
    const std::vector<Case> cases{
        {"none", {}, false, false},
        {"one", {Member("a", true)}, false, true},
        {"two", {Member("a", true), Member("b", true)}, false, true},
        {"one without the right", {Member("a", true), Member("b", false)}, false, false},
        {"select-all", {}, true, false},
        {"select-all with exclusions", {Member("a", true)}, true, false},
    };
    for (const Case& c : cases) {
        table->selectedItems = c.selected;
        table->areAllSelected = c.allSelected;
        // Writing the fields directly raises no event, so it is raised by hand to make the button
        // look at the selection again.
        table->OnItemSelectedChange.Invoke(nullptr);
        EXPECT_EQ(button->Interactable(), c.enabled) << c.name;
    }
}

// Goes through the three ends a submit can have, in one open chooser: refused for want of a
// choice, failed by the service, and accepted on the second try.
TEST_F(AssignProgramsTest, TheChooserAppendsOneProgramToEveryTickedTrainee)
{
    OpenPage();
    // The order is deliberately not the names' order. The chooser lists Alex Martin (usr-1001)
    // first although he is ticked second, while the request below must keep 1003, 1001, 1002.
    for (const char* id : {"usr-1003", "usr-1001", "usr-1002"}) Tick(page->usersList, id);
    page->usersButton->Press();
    PopupDropdownSelect* chooser = page->chooser;
    ASSERT_TRUE(chooser->IsOpen());
    EXPECT_EQ(chooser->view.HeaderTitle->Text(), "SELECT PROGRAM");
    EXPECT_EQ(chooser->view.TitleLeftSection->Text(), "SELECTED USERS");
    EXPECT_EQ(chooser->view.TitleRightSection->Text(), "AVAILABLE PROGRAMS");
    QStringList names;
    for (int i = 0; i < chooser->view.leftRows.Count(); ++i) names << chooser->view.leftRows.At(i)->name->Text();
    EXPECT_EQ(names, QStringList({"Alex Martin", "Jonas Weber", "Priya Nair"}));
    // The core tab, titles in order (ties keep the organisation's order).
    EXPECT_EQ(*chooser->Dropdown()->ListItems, QStringList({"Core Program", "Core Program", "Foundations", "Ghost"}));
    Shoot("chooser");

    // No choice: the toast, nothing sent.
    chooser->view.tabs.bar->SetSelectedIndex(2);
    // Nothing has been selected on this tab yet, so the submit stops at the toast and never
    // reaches the confirmation.
    chooser->SubmitButton->Press();
    EXPECT_TRUE(Toasted("A user must have at least one program assigned to them. Please select at least one program."));
    EXPECT_FALSE(Confirm()->IsOpen());

    // The custom program, whose Instance and title carry blanks.
    ASSERT_EQ(chooser->Dropdown()->ListItems->front(), " Sprint #2 (B) ");
    chooser->SelectIndex(0);
    // Affects just the next matching request, so the second try below goes through without
    // clearing anything. It has to be set before the confirmation, which is what sends the
    // request.
    service.SetNextFault(kBulk, Fault::Status(500));
    chooser->SubmitButton->Press();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->view.InfoText->Text(),
              "Please note that the chosen program will be added to the end of each user's program list. Go to each "
              "user individually to change their program order.");
    Confirm()->SubmitFlow();
    // The button is locked as soon as the request is under way, so a second press cannot add the
    // program twice.
    EXPECT_FALSE(chooser->SubmitButton->Interactable());
    ASSERT_TRUE(Pump([&] { return !chooser->IsAPILoading(); }));
    // The failed request: the runner's toast once, the chooser open for another try.
    EXPECT_EQ(std::count_if(toasts.begin(), toasts.end(),
                            [](const Toast& t) { return t.text == ApiFailureToasts::GenericText; }),
              1);
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_TRUE(chooser->SubmitButton->Interactable());

    // Taken before the retry, so that the wait at the end proves a new fetch of the users rather
    // than finding the one made when the page opened.
    const size_t fetches = CountOf("admin/GetUsers");
    chooser->SubmitButton->Press();
    Confirm()->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !chooser->IsOpen(); }));
    const auto sent = service.Log().ForPath("/api/admin/AssignProgramToUsers");
    // The failed try is logged too, which makes two; the last one is the try that succeeded.
    ASSERT_EQ(sent.size(), 2u);
    // The ids in the order ticked, then the table's own filter fragment.
    EXPECT_EQ(sent.back().rawQuery, "Users=usr-1003,usr-1001,usr-1002&exclude=False" +
                                        page->usersList->GetFiltersAPIParameters().toStdString());
    // Both blanks are gone: " vxp-sprint " is sent as "vxp-sprint" and " Sprint #2 (B) " as
    // "Sprint #2 (B)". The bulk request gives its single entry Sequence 0, whereas the queue
    // editor's save numbers from 1.
    EXPECT_EQ(Json::parse(sent.back().body),
              Json::parse(R"json({"ProgramSequence":[{"Id":"vxp-sprint","Program":"Sprint #2 (B)","Sequence":0}]})json"));
    EXPECT_TRUE(Toasted(UpdateOrgUserPrograms::AddedText));
    // The table's refresh is waited for separately, as it need not have been requested by the time
    // the chooser closes. The paths are printed if it never comes.
    ASSERT_TRUE(Pump([&] { return CountOf("admin/GetUsers") > fetches; }))
        << testing::PrintToString(Paths());
}

// Adds the program whose title is already in the queue under another id. A save that went by title
// could send vxp-default-core twice and lose vxp-lab.
TEST_F(AssignProgramsTest, TheQueueIsSavedByEachEntrysOwnInstance)
{
    OpenPage();
    EditQueueOf("usr-1004");
    EXPECT_EQ(Editor()->view.LeftTitle->Text(), "SELECTED USER");
    EXPECT_EQ(Editor()->view.ContentLeftSection.At(0)->name->Text(), "Mia Laurent");
    EXPECT_EQ(Ids(), QStringList({"vxp-default-core", "vxp-default-vision", "vxp-default-baseline"}));
    EXPECT_EQ(Queue()->SelectedItems(), QStringList({"Core Program", "Vision Program", "Baseline Program"}));
    EXPECT_TRUE(Editor()->SubmitButton->Interactable());
    // Nothing is current: removing the first entry asks first.
    Queue()->view.ContentRightSide.At(0)->Checkbox->SetIsOn(true);
    Queue()->view.MoveLeftBtn->Press();
    ASSERT_TRUE(Confirm()->IsOpen());
    Shoot("remove-confirm");
    // Declining leaves all three entries in place.
    Confirm()->CancelFlow(true);
    EXPECT_EQ(Ids().size(), 3);
    // Clears the tick made for the declined removal, so the move that follows starts with nothing
    // selected in the queue.
    Queue()->UnselectItems();

    // The second of the two "Core Program"s.
    Left(LeftRowOf("vxp-lab"))->SetIsOn(true);
    Queue()->view.MoveRightBtn->Press();
    Editor()->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsOpen(); }));
    const auto saved = service.Log().ForPath("/api/admin/AssignProgramToUser");
    // One request in all: the declined removal sent nothing.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].rawQuery, "User=usr-1004");
    const Json body = Json::parse(saved[0].body);
    ASSERT_EQ(body["ProgramSequence"].size(), 4u);
    // Sequence counts from 1, so the entry at index 3 carries 4 and the one at index 0 carries 1.
    EXPECT_EQ(body["ProgramSequence"][3], Json::parse(R"({"Id":"vxp-lab","Program":"Core Program","Sequence":4})"));
    EXPECT_EQ(body["ProgramSequence"][0]["Sequence"], 1);
    EXPECT_TRUE(Toasted("User's programs have been updated successfully"));
}

// Here the service turns the request down because of its content, with no fault installed. The
// editor must keep the edit so that the user can correct it.
TEST_F(AssignProgramsTest, ARefusedSaveKeepsTheQueueAndSaysSo)
{
    OpenPage();
    EditQueueOf("usr-1004");
    // A program the service does not know is refused.
    Left(LeftRowOf("vxp-ghost"))->SetIsOn(true);
    Queue()->view.MoveRightBtn->Press();
    Editor()->SubmitFlow();
    // The popup stays open on a failure, so the submit button coming back is what marks the end of
    // the save.
    ASSERT_TRUE(Pump([&] { return Editor()->SubmitButton->Interactable(); }));
    EXPECT_TRUE(Editor()->IsOpen());
    // The three loaded entries and the refused one: the addition is not rolled back.
    EXPECT_EQ(Ids().size(), 4);
    EXPECT_TRUE(Toasted(ApiFailureToasts::GenericText));
    EXPECT_TRUE(Editor()->view.SubmitLoader->isHidden());
}

TEST_F(AssignProgramsTest, AnEmptyQueueIsNeverSent)
{
    OpenPage();
    EditQueueOf("usr-1003");  // one entry, current: it cannot be removed
    // Empties the list directly, past the rule that guards the current entry, to reach the check
    // made on submit.
    Queue()->ClearRightSide();
    Editor()->SubmitFlow();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->view.InfoText->Text(), "A user must have at least one program assigned to them.");
    // The confirmation doubles as a plain notice here: one button reading OK, and no way to cancel
    // because there is nothing to decide.
    EXPECT_EQ(Confirm()->SubmitButton->Text(), "OK");
    EXPECT_TRUE(Confirm()->view.CancelBtn->isHidden());
    // Accepting the notice closes just the notice. The editor stays usable and no PUT goes out, so
    // the member's stored queue is untouched.
    Confirm()->SubmitFlow();
    EXPECT_TRUE(Editor()->IsOpen());
    EXPECT_TRUE(Editor()->SubmitButton->Interactable());
    EXPECT_TRUE(WritePaths().empty());
}

// One editor serves all members, so it can be closed and opened for someone else while the first
// request is still out. A reply has to be matched to the member it was asked for before it may
// fill the list.
TEST_F(AssignProgramsTest, AReplyForAnEarlierMemberIsDropped)
{
    OpenPage();
    // Mia's queue is held back until Alex's has arrived.
    service.SetRoute(kQueue, [this](const RecordedRequest& request) {
        // Blocks this member's reply alone until gate.Open(); any other member's reply passes
        // straight through.
        if (request.QueryValue("userId") == "usr-1004") gate.Pass();
        return FakeReply::Json(
            R"({"Data":{"VXPs":[{"VXp":" vxp-default-core "}],"iCurVXp":1},"Result":"Success","Message":""})");
    });
    Tick(page->usersList, "usr-1004");
    page->usersButton->Press();
    // Closes the editor while its request is still held, which leaves that reply without a popup
    // waiting for it.
    Editor()->CancelFlow(true);
    Tick(page->usersList, "usr-1004", false);
    Tick(page->usersList, "usr-1001");
    page->usersButton->Press();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsLoading(); }));
    EXPECT_EQ(Editor()->User().Instance, "usr-1001");
    service.SetRoute(kQueue, [](const RecordedRequest&) {
        return FakeReply::Json(
            R"({"Data":{"VXPs":[{"VXp":"vxp-lab"},{"VXp":"vxp-lab"}],"iCurVXp":1},"Result":"Success","Message":""})");
    });
    gate.Open();
    // The held call must have ended, and any work it put off must have run, before the list is
    // read; otherwise the check could pass simply by being early.
    ASSERT_TRUE(Pump([] { return APIUtils::RunningAPICallsDict.isEmpty(); }));
    Settle();
    EXPECT_EQ(Ids(), QStringList({"vxp-default-core"}));
}

TEST_F(AssignProgramsTest, ASkipSavesTheEditedQueueFirst)
{
    OpenPage();
    EditQueueOf("usr-1001");  // five entries, the third current
    // The third entry is current, at index 2, so the entries at 0 and 1 lie before it and are
    // locked.
    EXPECT_EQ(Queue()->DisableItemsBeforeIdx(), 2);
    // Moves index 3 below index 4, so the last two entries change places. This unsaved edit is
    // what the save before the skip has to carry.
    Queue()->view.ContentRightSide.At(3)->OrderDownBtn->Press();
    Shoot("queue-editor");
    // The skip button belongs to the current entry's row, index 2, which the move above did not
    // touch.
    Button* skip = Queue()->view.ContentRightSide.At(2)->SkipProgramBtn;
    skip->Press();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->view.InfoText->Text(),
              "THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM AND THEY WILL BE SKIPPED TO THE NEXT PROGRAM THAT "
              "IS ASSIGNED TO THEM.");
    Confirm()->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsOpen(); }));
    // The save has to come first: a counter moved on before it would go by the stored queue,
    // without the new order.
    EXPECT_EQ(WritePaths(), (std::vector<std::string>{"/api/admin/AssignProgramToUser", "/api/admin/UpdateProgramCounter"}));
    const Json body = Json::parse(service.Log().ForPath("/api/admin/AssignProgramToUser")[0].body);
    EXPECT_EQ(body["ProgramSequence"][3]["Id"], "vxp-default-vision");
    EXPECT_EQ(body["ProgramSequence"][4]["Id"], "vxp-default-baseline");
    EXPECT_TRUE(Toasted(PopupAssignPrograms::SkippedText));
    // The save is just a step of the skip here, so its own success message is held back and the
    // user sees one toast for one action.
    EXPECT_FALSE(Toasted("User's programs have been updated successfully"));
}

// A skip is two requests, and either can fail. A failed save must stop the second one, or the
// member would be moved on in a queue that was never stored.
TEST_F(AssignProgramsTest, AFailedStepOfTheSkipLeavesThePopupOpen)
{
    struct Case {
        const char* name;
        RouteKey failing;
        std::vector<std::string> writes;
    };
    const std::vector<Case> cases{
        {"save fails: no counter call", kSave, {"/api/admin/AssignProgramToUser"}},
        {"counter fails", kCounter, {"/api/admin/AssignProgramToUser", "/api/admin/UpdateProgramCounter"}},
    };
    OpenPage();
    EditQueueOf("usr-1001");
    for (const Case& c : cases) {
        // Both cases run in the same open popup and WritePaths reads the whole log, so the
        // previous case's writes are cleared first.
        service.Log().Clear();
        service.SetNextFault(c.failing, Fault::Status(500));
        Button* skip = Queue()->view.ContentRightSide.At(2)->SkipProgramBtn;
        skip->Press();
        Confirm()->SubmitFlow();
        // Locked while the two requests run; its return is the sign that the failure has been
        // handled.
        EXPECT_FALSE(skip->Interactable()) << c.name;
        ASSERT_TRUE(Pump([&] { return skip->Interactable(); })) << c.name;
        // Gives a counter call that should not happen time to show up before the writes are
        // compared.
        Settle();
        EXPECT_EQ(WritePaths(), c.writes) << c.name;
        EXPECT_TRUE(Editor()->IsOpen()) << c.name;
        EXPECT_TRUE(Editor()->SubmitButton->Interactable()) << c.name;
        EXPECT_TRUE(Editor()->view.SubmitLoader->isHidden()) << c.name;
    }
}

TEST_F(AssignProgramsTest, AQueueThatDidNotLoadOffersAnotherTry)
{
    OpenPage();
    // Unlike SetNextFault, this one stays until ClearFaults, so it must be lifted before the retry
    // button is pressed.
    service.SetFault(kQueue, Fault::Drop());
    Tick(page->usersList, "usr-1002");
    page->usersButton->Press();
    ASSERT_TRUE(Pump([&] { return !Editor()->view.LoadProblem->isHidden(); }));
    service.ClearFaults();
    EXPECT_TRUE(Editor()->view.ListLoader->parentWidget()->isHidden());
    // With the queue unknown, the list is empty. Keeping submit off prevents that emptiness from
    // being taken for the member's real queue.
    EXPECT_FALSE(Editor()->SubmitButton->Interactable());
    EXPECT_TRUE(Queue()->Entries().empty());
    Editor()->view.RetryButton->Press();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsLoading(); }));
    EXPECT_TRUE(Editor()->view.LoadProblem->isHidden());
    // The retry loads the same member again without a new selection in the table.
    EXPECT_EQ(Ids(), QStringList({"vxp-sprint", "vxp-default-vision"}));
    EXPECT_TRUE(Editor()->SubmitButton->Interactable());
}

TEST_F(AssignProgramsTest, ATrainersQueueSpeaksOfTheTrainer)
{
    OpenPage();
    Tick(page->adminsList, "usr-2002");
    page->adminsButton->Press();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsLoading(); }));
    EXPECT_EQ(Editor()->view.LeftTitle->Text(), "SELECTED TRAINER");
    // No entry comes before the current position, so nothing is locked and both of this trainer's
    // programs can be moved.
    EXPECT_EQ(Queue()->DisableItemsBeforeIdx(), 0);
    Queue()->view.ContentRightSide.At(1)->Checkbox->SetIsOn(true);
    Queue()->view.MoveLeftBtn->Press();
    // Removing the second entry needs no confirmation, unlike removing the first entry of a queue
    // where nothing is current.
    EXPECT_FALSE(Confirm()->IsOpen());
    Editor()->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !Editor()->IsOpen(); }));
    EXPECT_TRUE(Toasted("Trainer's programs have been updated successfully"));
    const Json body = Json::parse(service.Log().ForPath("/api/admin/AssignProgramToUser").back().body);
    EXPECT_EQ(body["ProgramSequence"].size(), 1u);

    // A trainer without the right leaves the button off.
    Tick(page->adminsList, "usr-2003");
    EXPECT_FALSE(page->adminsButton->Interactable());
    // Must be unticked first, as a single member without the right keeps the button off. The two
    // trainers left selected then bring up the chooser instead of the queue editor.
    Tick(page->adminsList, "usr-2003", false);
    Tick(page->adminsList, "usr-2001");
    Tick(page->adminsList, "usr-2002");
    page->adminsButton->Press();
    EXPECT_EQ(page->chooser->view.TitleLeftSection->Text(), "SELECTED TRAINERS");
    page->chooser->SelectIndex(0);
    page->chooser->SubmitButton->Press();
    EXPECT_EQ(Confirm()->view.InfoText->Text(),
              "Please note that the chosen program will be added to the end of each trainer\u2019s program list. Go to "
              "each trainer individually to change their program order.");
    Shoot("trainer-confirm");
}
}  // namespace

// The users table names a member's current program by the organisation's title, not its id.
TEST_F(AssignProgramsTest, TheUsersTableNamesTheCurrentProgramByItsTitle)
{
    OpenPage();
    // Works out the expected titles independently of the table. Ids are compared trimmed and in
    // lower case, and the first program wins if two share an id.
    QHash<QString, QString> titles;
    for (const OrgInfoProgram& p : data->OrganizationInfo->OrgPrograms.value_or(std::vector<OrgInfoProgram>{}))
        if (!titles.contains(p.Instance.trimmed().toLower())) titles.insert(p.Instance.trimmed().toLower(), p.sTitle.trimmed());
    const auto& items = page->usersList->pageItems;
    int named = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        const auto* user = dynamic_cast<const TableItemUser*>(items[std::size_t(i)].get());
        // A member without a current program, or with one the organisation does not list, has no
        // title to compare and is passed over.
        if (!user || user->UserData.sCurrentVXp.isEmpty()) continue;
        const QString title = titles.value(user->UserData.sCurrentVXp.trimmed().toLower());
        if (title.isEmpty()) continue;
        EXPECT_EQ(page->programCells[std::size_t(i)]->Text(), title) << i;
        // Rules out a cell that shows the raw id, which the check above would miss if a program's
        // title equalled its id.
        EXPECT_NE(page->programCells[std::size_t(i)]->Text(), user->UserData.sCurrentVXp) << i;
        ++named;
    }
    // Since rows may be skipped, this makes sure at least one was really compared.
    EXPECT_GT(named, 0);
}
