// The own-training page against the fake service over real HTTP: the group and queue it shows
// from the data store, the save of queue and group, the skip (save, then the counter), and the
// loading state that every outcome ends.
#include "admin/training/DataManagerMyTrainingStore.h"
#include "admin/training/MyTrainingScreen.h"
#include "admin/training/UpdateOrgMyTraining.h"
#include "core/net/APIUtils.h"
#include "engine/widgets/Label.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/popups/PopupConfirm.h"

#include <nlohmann/json.hpp>

namespace {
// The three PUT routes are the page's writes. kPrograms is the re-read that follows a save, and
// Writes leaves it out.
const RouteKey kSave = RouteKey::Exact("PUT", "/api/admin/AssignProgramToUser");
const RouteKey kGroup = RouteKey::Exact("PUT", "/api/admin/AssignUsersToGroup");
const RouteKey kCounter = RouteKey::Exact("PUT", "/api/admin/UpdateProgramCounter");
const RouteKey kPrograms = RouteKey::Exact("GET", "/api/Account/GetUserPrograms");
const char* kOk = R"({"Data":"","Result":"Success","Message":""})";
}

class MyTrainingTest : public DataFixture {
protected:
    // The store starts with three queued programs while the service answers the re-read with two,
    // so a test can tell the old queue from the re-read one. Replies are set before a page exists,
    // because a save may call any of these routes.
    void SetUp() override
    {
        DataFixture::SetUp();
        MyTrainingStorePort::Install(std::make_shared<DataManagerMyTrainingStore>());
        StartDataManager();
        data->AccessToken = "token-1";
        data->UserAuthData = Auth("usr-2001", "ORG_SUADMIN", "token-1");
        for (const RouteKey& k : {kSave, kGroup, kCounter}) service.SetJsonReply(k, kOk);
        service.SetJsonReply(kPrograms, ProgramsReply({"vxp-b", "vxp-a"}));

        OrgInfoData org;
        // Listed with Morning first, so the order Evening, Morning on the page can come only from
        // sorting.
        org.OrgGroups = {{"grp-m", "Morning", {}}, {"grp-e", "Evening", {}}};
        // Two programs share a title; the catalogue no longer lists "vxp-gone".
        org.OrgPrograms = std::vector<OrgInfoProgram>{
            {"vxp-a", "Core", "core"}, {"vxp-a2", "Core", "core"}, {"vxp-b", "Balance", "core"}, {"vxp-c", "Agility", "core"}};
        data->OrganizationInfo = org;
        // The current program number counts from 1, so "2" means the entry at index 1. The group
        // is one the organisation does not list and has no name.
        SetUser("grp-unknown", "", "2");
        // The spaces around the first id test the trimming, both for the lookup in the catalogue
        // and for the id sent in a save.
        data->UserProgramInfo = Programs({" vxp-b ", "vxp-a2", "vxp-gone"});
        NextSessionInfo next;
        next.Result = "Success";
        // Filled so that a test can see it being dropped after a save or a skip.
        data->NextSessionInfo = next;
    }
    void TearDown() override
    {
        MyTrainingStorePort::Reset();
        DataFixture::TearDown();
    }
    // Replaces the stored user as a whole. A page that is already open does not show the change
    // until GetInfo is called.
    void SetUser(const QString& group, const QString& groupName, const QString& current)
    {
        UserInfo user;
        user.GroupId = group;
        user.GroupName = groupName;
        user.iCurVXp = current;
        AllUserInfo info;
        info.Result = "Success";
        info.Data = user;
        data->AllUserInfo = info;
    }
    static UserProgramInfo Programs(const QStringList& ids)
    {
        UserProgramInfo info;
        info.Result = "Success";
        ProgramInfo list;
        for (const QString& id : ids) {
            Program p;
            p.Instance = id;
            // These titles differ from the catalogue's on purpose of comparison: the queue must
            // show the catalogue title, or the id when the catalogue has none, and not this text.
            p.sTitle = "title of " + id;
            list.Programs.push_back(p);
        }
        info.Data = list;
        return info;
    }
    static std::string ProgramsReply(const std::vector<std::string>& ids)
    {
        Json programs = Json::array();
        for (const std::string& id : ids) programs.push_back({{"Instance", id}, {"sTitle", "t"}});
        return Json{{"Data", {{"Programs", programs}}}, {"Result", "Success"}, {"Message", ""}}.dump();
    }
    // Init reads the store, so data a test wants on the first display must be set before this
    // call. It runs after the widgets are shown and one step has passed.
    void Open()
    {
        QWidget* view = CurrentScene().View();
        view->window()->resize(1300, 900);
        host = new QWidget(view);
        host->resize(1300, 900);
        page = MyTrainingScreen::Build(host, view);
        host->show();
        view->window()->show();
        Step();
        page->Init();
    }
    bool Settled() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }) && (StepFrames(2), true); }
    // Each entry is written as id and title, because two different programs share the title "Core"
    // and the title alone could not tell them apart.
    QStringList Queue() const
    {
        QStringList titles;
        for (const QueueEntry& e : page->view.ListReordering->Entries()) titles << e.Instance + "|" + e.Title;
        return titles;
    }
    // Keeps the order in which the service received the calls. A test where that order is not
    // fixed has to sort the result itself.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> paths;
        for (const std::string& p : Paths())
            if (p != "/api/Account/GetUserPrograms") paths.push_back(p);
        return paths;
    }
    bool Toasted(const QString& text) const
    {
        return std::any_of(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == text; });
    }
    // The common end state after success and failure alike: loading flag off, icon and click
    // blocker hidden, submit usable.
    void ExpectUsable(const char* what)
    {
        EXPECT_FALSE(page->IsLoading()) << what;
        EXPECT_TRUE(page->view.LoadingIcon->isHidden()) << what;
        EXPECT_TRUE(page->view.ClickBlocker->isHidden()) << what;
        EXPECT_TRUE(page->view.SubmitButton->Interactable()) << what;
    }
    PopupConfirm* Confirm() const { return page->view.PopupConfirm; }
    void Shot(const QString& stem)
    {
        ShotOnRequest(host->window(), stem, [this] { StepFrames(1); });
    }

    QWidget* host = nullptr;
    UpdateOrgMyTraining* page = nullptr;
};

TEST_F(MyTrainingTest, ShowsTheUsersGroupAndQueueFromTheStore)
{
    Open();
    // An unknown group without a name joins the list as "Other group", selected.
    QStringList names;
    for (const OrgInfoGroup& g : page->OrderedGroups()) names << g.GroupName;
    EXPECT_EQ(names, QStringList({"Evening", "Morning", "Other group"}));
    // The added group comes after the two sorted ones, so its index is 2.
    EXPECT_EQ(page->view.GroupDropdown->Value(), 2);
    // Matched by the trimmed Instance; a program gone from the catalogue is shown by its id.
    EXPECT_EQ(Queue(), QStringList({"vxp-b|Balance", "vxp-a2|Core", "vxp-gone|vxp-gone"}));
    // Current program "2" gives index 1: the entry before it is locked, and the entry at 1 carries
    // the skip button.
    EXPECT_EQ(page->view.ListReordering->DisableItemsBeforeIdx(), 1);
    ListReorderingItem* current = page->view.ListReordering->view.ContentRightSide.At(1);
    EXPECT_FALSE(current->SkipProgramBtn->isHidden());
    EXPECT_EQ(current->SkipProgramBtn->Text(), "SKIP");
    EXPECT_TRUE(page->view.SubmitButton->Interactable());
    Shot("my-training");

    // A named group the organisation does not list keeps its name.
    SetUser("grp-x", "Weekend", "1");
    page->GetInfo();
    // The name is looked up through the dropdown's value, so this checks the selection as well as
    // the list.
    EXPECT_EQ(page->OrderedGroups()[std::size_t(page->view.GroupDropdown->Value())].GroupName, "Weekend");
}

TEST_F(MyTrainingTest, SavesTheQueueByEachEntrysInstanceAndTheGroup)
{
    Open();
    // Index 1 refers to the sorted list, where it is Morning. In the organisation's own order
    // index 1 would be Evening, so the "grp-m" check below also proves which list is used.
    page->view.GroupDropdown->SetValue(1);  // Morning
    page->Submit();
    // Checked before any frame runs: the page must be blocked from the moment of the submit.
    EXPECT_TRUE(page->IsLoading());
    EXPECT_FALSE(page->view.ClickBlocker->isHidden());
    ASSERT_TRUE(Pump([&] { return !page->IsLoading(); }));
    Settled();

    const Json body = Json::parse(service.Log().ForPath("/api/admin/AssignProgramToUser").at(0).body);
    // Sequence counts from 1 in queue order. The Id comes from the entry and not from a title
    // lookup, since "Core" would match both vxp-a and vxp-a2.
    EXPECT_EQ(body, Json::parse(R"({"ProgramSequence":[{"Id":"vxp-b","Program":"Balance","Sequence":1},
        {"Id":"vxp-a2","Program":"Core","Sequence":2},{"Id":"vxp-gone","Program":"vxp-gone","Sequence":3}]})"));
    EXPECT_EQ(service.Log().ForPath("/api/admin/AssignProgramToUser")[0].QueryValue("User"), "usr-2001");
    const std::vector<RecordedRequest> group = service.Log().ForPath("/api/admin/AssignUsersToGroup");
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(Json::parse(group[0].body)["Group"], "grp-m");
    EXPECT_EQ(service.Log().ForPath("/api/Account/GetUserPrograms").size(), 1u);
    EXPECT_EQ(data->AllUserInfo->Data->GroupId, "grp-m");
    ASSERT_TRUE(data->UserProgramInfo && data->UserProgramInfo->Data);
    // The store now holds the two programs of the re-read instead of the three it started with.
    EXPECT_EQ(data->UserProgramInfo->Data->Programs.size(), 2u);
    EXPECT_FALSE(data->NextSessionInfo.has_value());
    EXPECT_TRUE(Toasted(UpdateOrgMyTraining::UpdatedText));
    ExpectUsable("after the save");
}

TEST_F(MyTrainingTest, SkipSavesTheQueueThenMovesTheCounter)
{
    Open();
    // The press just opens the question; saving starts with the confirmation.
    page->view.ListReordering->view.ContentRightSide.At(1)->SkipProgramBtn->Press();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->view.InfoText->Text(), UpdateOrgMyTraining::SkipQuestion);
    EXPECT_EQ(Confirm()->SubmitButton->Text(), "CONTINUE");
    Confirm()->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !page->IsLoading() && Toasted(UpdateOrgMyTraining::SkippedText); }));
    Settled();

    // The programs-only save first (no group), then the counter.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/api/admin/AssignProgramToUser", "/api/admin/UpdateProgramCounter"}));
    EXPECT_EQ(service.Log().ForPath("/api/admin/UpdateProgramCounter")[0].QueryValue("user"), "usr-2001");
    EXPECT_EQ(service.Log().ForPath("/api/admin/UpdateProgramCounter")[0].body, "{}");
    // The stored number goes from "2" to "3" without another user request. That gives index 2, and
    // as the re-read queue has entries 0 and 1, both are now locked.
    EXPECT_EQ(data->AllUserInfo->Data->iCurVXp, "3");
    EXPECT_FALSE(data->NextSessionInfo.has_value());
    EXPECT_FALSE(Toasted(UpdateOrgMyTraining::UpdatedText));
    // Redrawn from the re-read queue with the next program current.
    EXPECT_EQ(Queue(), QStringList({"vxp-b|Balance", "vxp-a|Core"}));
    EXPECT_EQ(page->view.ListReordering->DisableItemsBeforeIdx(), 2);
    ExpectUsable("after the skip");
}

TEST_F(MyTrainingTest, EveryFailureEndsTheLoadingState)
{
    // Each case names the route that fails, whether the skip or the plain save is run, the writes
    // expected in alphabetical order, and whether the save-failed message appears. The plain save
    // still sends the group when the programs fail, while a skip stops before the counter. A
    // failed counter or re-read does not show that message.
    struct Case {
        const char* name;
        RouteKey failing;
        bool skip;
        std::vector<std::string> writes;
        bool saveToast;
    };
    const Case cases[] = {
        {"save fails", kSave, false, {"/api/admin/AssignProgramToUser", "/api/admin/AssignUsersToGroup"}, true},
        {"group fails", kGroup, false, {"/api/admin/AssignProgramToUser", "/api/admin/AssignUsersToGroup"}, true},
        {"skip's save fails: no counter call", kSave, true, {"/api/admin/AssignProgramToUser"}, true},
        {"counter fails", kCounter, true, {"/api/admin/AssignProgramToUser", "/api/admin/UpdateProgramCounter"}, false},
        {"re-read fails", kPrograms, false, {"/api/admin/AssignProgramToUser", "/api/admin/AssignUsersToGroup"}, false},
    };
    Open();
    const QStringList shown = Queue();
    for (const Case& c : cases) {
        // Log and toasts are cleared in each pass, so a case is judged by its own calls and
        // messages while the page itself stays open throughout.
        service.Log().Clear();
        toasts.clear();
        service.SetNextFault(c.failing, Fault::Status(500));
        if (c.skip) {
            page->view.ListReordering->view.ContentRightSide.At(1)->SkipProgramBtn->Press();
            Confirm()->SubmitFlow();
        } else {
            page->Submit();
        }
        ASSERT_TRUE(Pump([&] { return !page->IsLoading(); })) << c.name;
        Settled();
        std::vector<std::string> writes = Writes();
        // The two writes of a plain save are compared without regard to their order.
        std::sort(writes.begin(), writes.end());
        EXPECT_EQ(writes, c.writes) << c.name;
        EXPECT_EQ(Toasted(UpdateOrgMyTraining::SaveFailedText), c.saveToast) << c.name;
        EXPECT_EQ(Queue(), shown) << c.name << ": the editor as edited";
        // The number stays at "2" even when a skip has saved its queue and only the counter call
        // failed.
        EXPECT_EQ(data->AllUserInfo->Data->iCurVXp, "2") << c.name;
        ExpectUsable(c.name);
        // The current program's skip button stays usable only where its row says so.
        EXPECT_TRUE(page->view.ListReordering->view.ContentRightSide.At(1)->SkipProgramBtn->Interactable()) << c.name;
    }
}

TEST_F(MyTrainingTest, AnEmptyQueueCannotBeSaved)
{
    data->UserProgramInfo.reset();
    SetUser("grp-m", "Morning", "0");
    Open();
    EXPECT_TRUE(Queue().isEmpty());
    EXPECT_FALSE(page->view.SubmitButton->Interactable());
    // Called directly, past the disabled button, to show that Submit itself also refuses an empty
    // queue and does not enter the loading state.
    page->Submit();
    EXPECT_TRUE(Toasted("You must select at least one program"));
    EXPECT_FALSE(page->IsLoading());
    Settled();
    EXPECT_TRUE(Writes().empty());

    // The last entry current: its button reads "CURRENT" and stays disabled after a save.
    data->UserProgramInfo = Programs({"vxp-b"});
    // With one program and current number "1" the entry at index 0 is both current and last, so
    // there is nothing to skip to.
    SetUser("grp-m", "Morning", "1");
    page->GetInfo();
    page->Submit();
    ASSERT_TRUE(Pump([&] { return !page->IsLoading(); }));
    Settled();
    Button* current = page->view.ListReordering->view.ContentRightSide.At(0)->SkipProgramBtn;
    EXPECT_EQ(current->Text(), "CURRENT");
    // Read after loading has ended, so it shows that releasing the page does not enable this
    // button along with the others.
    EXPECT_FALSE(current->Interactable());
}
