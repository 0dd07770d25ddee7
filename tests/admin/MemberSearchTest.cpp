// The members page's search box on the hand-stepped clock against the fake service: the pause
// in typing, the lookup's path, the suggestions without invitations, Return, the latest
// lookup winning and a dashboard that cannot open.
#include "admin/DataManagerAdminStore.h"
#include "admin/members/LoadOrgUserDashboardInput.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "ui/builder/Builder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <atomic>

namespace {
// The running store, with the dashboard opening recorded and answered as the test says.
class RecordingStore : public DataManagerAdminStore {
public:
    // Filled before a failure is reported, so it lists refused openings too, in the order they
    // were asked for.
    std::vector<QString> opened;
    bool fail = false;
    // A failure is reported inside the call, so a test can check the outcome at once without
    // pumping. When fail is false nothing is called back, and the search stays in its loading
    // state.
    void OpenMemberDashboard(const QString& userInstance, std::function<void()> failed) override
    {
        opened.push_back(userInstance);
        if (fail && failed) failed();
    }
};

// Builds a successful GetUsers reply from first names and their invitation flags. The instances
// are numbered by position, u-1, u-2 and so on, and the last name is Lee throughout. Names are
// pasted in unescaped, so they must not contain quotes or backslashes.
std::string Users(const std::vector<std::pair<std::string, bool>>& names)
{
    std::string users;
    int i = 0;
    for (const auto& [name, invite] : names) {
        if (!users.empty()) users += ",";
        users += R"({"Instance":"u-)" + std::to_string(++i) + R"(","FirstName":")" + name +
                 R"(","LastName":"Lee","IsInvite":)" + (invite ? "true" : "false") + "}";
    }
    return R"({"Result":"Success","Data":{"Pagination":{"Total":1},"Users":[)" + users + "]}}";
}
}

class MemberSearchTest : public DataFixture {
protected:
    // The recording store goes into the port before the search component is created. The
    // component's parts are then joined by hand: the dropdown sits on the panel, the search on the
    // field, and the loader and zoom icon are handed over as plain widgets.
    void SetUp() override
    {
        DataFixture::SetUp();
        store = std::make_shared<RecordingStore>();
        AdminStorePort::Install(store);
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
        QWidget* view = CurrentScene().View();
        view->window()->resize(800, 600);
        using namespace Builder;
        Column{Field(Styles::Field(), "Search members").Bind(field),
               Card(SurfaceStyles::Panel(), {Column{}.Bind(entries)}).Visible(false).Bind(panel),
               Text("...", TextStyles::Small()).Bind(loader), Text("Q", TextStyles::Small()).Bind(zoom)}
            .Fill(view);
        dropdown = Engine::AddComponent<AutocompleteDropdown>(panel);
        dropdown->itemsContent = entries;
        dropdown->ItemTemplate = [](QWidget* parent) {
            return Stack{Text({}, TextStyles::Body()), PushButton({}, ButtonStyles::Ghost())}.Make(parent);
        };
        search = Engine::AddComponent<LoadOrgUserDashboardInput>(field);
        search->AutocompleteDropdown = dropdown;
        search->Loader = loader;
        search->ZoomIcon = zoom;
        view->window()->show();
        StepFrames(2);
    }
    void TearDown() override
    {
        AdminStorePort::Reset();
        DataFixture::TearDown();
    }
    void Type(const QString& text) { field->SetText(text); }
    // Lets replies in without moving the clock.
    bool Settle(const std::function<bool()>& cond) { return Pump(cond, 5000, 0); }
    std::vector<RecordedRequest> Lookups() const { return service.Log().ForPath("/api/admin/GetUsers"); }
    void PressReturn()
    {
        // The key reaches the field's editor, which has the focus while typing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QWidget* editor = field->findChild<QLineEdit*>();
        QCoreApplication::sendEvent(editor ? editor : field.data(), &press);
    }

    std::shared_ptr<RecordingStore> store;
    QPointer<InputField> field;
    QPointer<QWidget> entries, panel, loader, zoom;
    QPointer<AutocompleteDropdown> dropdown;
    QPointer<LoadOrgUserDashboardInput> search;
};

TEST_F(MemberSearchTest, OneLookupForThePauseAfterTheLastKeystroke)
{
    Reply("GET", "admin/GetUsers", Users({{"Alex", false}, {"Alena", true}}));
    Type("al");
    Step(0.3);
    Type("ale");
    Step(0.3);
    EXPECT_EQ(search->LookupsSent(), 0) << "0.3 s after the last keystroke is too soon";
    // The pause counts from the last keystroke. At 0.6 s "al" is 0.6 s old but "ale" only 0.3 s,
    // so nothing has gone out; 0.11 s more brings "ale" to 0.41 s and its lookup is sent.
    Step(0.11);
    ASSERT_TRUE(Settle([&] { return dropdown->IsOpen(); }));
    const auto sent = Lookups();
    ASSERT_EQ(sent.size(), 1u);
    // The one request carries the final text. "al" was typed over within the pause and never
    // reaches the service.
    EXPECT_EQ(sent[0].rawQuery, "NumRows=7&Sort_by=asc(FirstName)&fields=FirstName,LastName&Name=ale");
    ASSERT_EQ(search->Suggestions().size(), 1u) << "invitations are never suggested";
    EXPECT_EQ(search->Suggestions()[0].FirstName, "Alex");
    EXPECT_EQ(dropdown->EntryCount(), 1);

    // The same text again within the pause: nothing new to send.
    Type("al");
    Type("ale");
    // One second in all, well past the pause, so a lookup for the retyped text would have gone out
    // by now if one were due.
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(search->LookupsSent(), 1);

    // One letter hides the list and sends nothing.
    Type("a");
    // Checked before the clock moves: closing the list does not wait for the pause.
    EXPECT_FALSE(dropdown->IsOpen());
    Step(0.5);
    EXPECT_EQ(search->LookupsSent(), 1);
}

TEST_F(MemberSearchTest, TheTextIsLowerCasedTrimmedAndEncoded)
{
    // The outer spaces go, the inner one of "Mary Jo" stays as %20, and the ampersand becomes %26
    // so that it cannot start another parameter. The parameters follow the endpoint after "&"
    // here, while the recorded request has them as its query.
    EXPECT_EQ(LoadOrgUserDashboardInput::LookupPath(" Jo&n "),
              "admin/GetUsers&NumRows=7&Sort_by=asc(FirstName)&fields=FirstName,LastName&Name=jo%26n");
    EXPECT_TRUE(LoadOrgUserDashboardInput::LookupPath("Mary Jo").endsWith("&Name=mary%20jo"));
}

TEST_F(MemberSearchTest, AnOlderReplyAfterANewerOneIsIgnored)
{
    // Atomic because the route handler and the test body run side by side: the handler waits at
    // the gate while the test types on.
    std::atomic<int> calls{0};
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetUsers"), [&](const RecordedRequest& r) {
        ++calls;
        if (r.QueryValue("Name") == "ali") {
            gate.Pass();  // the first lookup's reply comes last
            return FakeReply::Json(Users({{"Alice", false}}));
        }
        return FakeReply::Json(Users({{"Alina", false}}));
    });
    Type("ali");
    Step(0.5);
    // The first lookup must have reached the handler before the second text is typed. Otherwise
    // "ali" might never be sent and there would be no late reply to ignore.
    ASSERT_TRUE(Settle([&] { return calls == 1; }));
    Type("alin");
    Step(0.5);
    // The "ali" reply is still held at the gate, so it can only be the "alin" reply that opens the
    // list.
    ASSERT_TRUE(Settle([&] { return dropdown->IsOpen(); }));
    EXPECT_EQ(search->Suggestions()[0].FirstName, "Alina");
    gate.Open();
    ASSERT_TRUE(Settle([&] { return service.Log().ForPath("/api/admin/GetUsers").size() == 2; }));
    // The condition never holds, so Pump uses up its whole limit. That gives the released "ali"
    // reply time to arrive and, if it were accepted, to replace Alina.
    Pump([] { return false; }, 300, 0);
    ASSERT_EQ(search->Suggestions().size(), 1u);
    EXPECT_EQ(search->Suggestions()[0].FirstName, "Alina");
}

TEST_F(MemberSearchTest, ReturnOpensTheFirstSuggestionAndAFailureGivesTheBoxBack)
{
    PressReturn();
    EXPECT_TRUE(store->opened.empty()) << "Return without suggestions does nothing";

    Reply("GET", "admin/GetUsers", Users({{"Alex", false}, {"Amir", false}}));
    Type("al");
    Step(0.5);
    ASSERT_TRUE(Settle([&] { return dropdown->IsOpen(); }));
    store->fail = true;
    PressReturn();
    EXPECT_EQ(store->opened, std::vector<QString>{"u-1"});
    // The store has already reported the failure when PressReturn() comes back, so the loading
    // flag, the icons and the field are checked without a further step.
    EXPECT_FALSE(search->IsLoadingDashboard());
    EXPECT_TRUE(loader->isHidden());
    EXPECT_FALSE(zoom->isHidden());
    EXPECT_TRUE(field->IsInteractable());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, LoadOrgUserDashboardInput::DashboardFailedText);

    // With no failure reported the dashboard stays in loading, which is the state the last click
    // below needs.
    store->fail = false;
    // The index picks the suggestion: 1 is Amir, the second user of the reply, hence u-2. The
    // suggestions have outlived the failed opening.
    search->ClickAutoComplete("Amir Lee", 1);
    EXPECT_EQ(store->opened.back(), "u-2");
    EXPECT_TRUE(search->IsLoadingDashboard());
    EXPECT_FALSE(loader->isHidden());
    search->ClickAutoComplete("Alex Lee", 0);
    // The two entries are the refused u-1 and the running u-2. The click on Alex adds none.
    EXPECT_EQ(store->opened.size(), 2u) << "one dashboard at a time";
}

