// The join-requests popup against the demo service's requests over real HTTP: rows, header and
// badge, each decision sent at once with the popup blocked until its reply, the closing once
// the last request is handled, and the member count raised by the accepted users.
#include "admin/requests/DataManagerJoinRequestsStore.h"
#include "admin/requests/JoinRequestsButton.h"
#include "admin/requests/PopupB2B2CRequest.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoJoinRequests.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "engine/widgets/ScrollView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/Metrics.h"

#include <QDir>

namespace {
// Used to plant a fault on the transfer call; the log is searched by path instead.
const RouteKey kTransfer = RouteKey::Exact("PUT", "/api/Admin/TransferOrgUsers");

// Arguments come in reading order, but the struct is filled as id, email, first name, last name.
// Swapping them here would still compile, since all four are strings.
B2B2CRequestUser Request(const char* id, const char* first, const char* last, const char* email)
{
    return {id, email, first, last};
}
}

class JoinRequestsTest : public DataFixture {
protected:
    // The store port and the demo routes are in place before the data manager starts and before
    // the popup is built. The member count starts at 40, the base for each later total: 41 after
    // one accepted user, 43 after three.
    void SetUp() override
    {
        DataFixture::SetUp();
        JoinRequestsStorePort::Install(std::make_shared<DataManagerJoinRequestsStore>());
        // The test keeps its own share of the organisation the demo service changes, so Members
        // can check what an accepted request did on the service side.
        organisation = std::make_shared<DemoOrganization>();
        ASSERT_TRUE(DemoJoinRequests::Install(service, QDir(APP_SOURCE_DIR).filePath("tools/fakeservice/fixtures/demo/join-requests.json").toStdString(),
                                              organisation));
        StartDataManager();
        data->AccessToken = "token-1";
        OrgInfoData org;
        OrgInfoDetails details;
        details.NumUsers = 40;
        org.OrgDetails = details;
        data->OrganizationInfo = org;

        QWidget* view = CurrentScene().View();
        view->window()->resize(1300, 900);
        view->window()->show();
        control = JoinRequestsButton::Build(view);
        popup = PopupB2B2CRequestView::Create(PopupFrame::Layer(view, 84, QStringLiteral("JoinRequestsPopups")));
        // Links the popup to the badge beside the button. SetUsers then updates the count and
        // hides the icon through this pointer, which the badge checks depend on.
        popup->_alert = control.badge;
        Step();
    }
    void TearDown() override
    {
        JoinRequestsStorePort::Reset();
        DataFixture::TearDown();
    }
    // Asks the service itself, not the popup, which requests are still open. The coroutine has no
    // return value, so it writes into an optional passed by reference; that is valid because
    // RunToEnd finishes before the local goes out of scope. A failed reply or one without Data
    // gives an empty list.
    std::vector<B2B2CRequestUser> Pending()
    {
        const ApiResult<B2B2CRequestData> reply = [&] {
            std::optional<ApiResult<B2B2CRequestData>> got;
            RunToEnd([](std::optional<ApiResult<B2B2CRequestData>>& slot) -> Task {
                slot = co_await APIUtils::Get<B2B2CRequestData>(QStringLiteral("admin/GetOrgUserTransfers"));
            }(got));
            return *got;
        }();
        return reply && reply.Value().Data ? reply.Value().Data->Users : std::vector<B2B2CRequestUser>{};
    }
    // The users are handed over before the popup is shown, so its first frame already has the rows
    // and header.
    void Open(std::vector<B2B2CRequestUser> users)
    {
        popup->SetUsers(std::move(users));
        popup->ShowPopup();
        Step();
    }
    // The rows still pending, and every row widget (fading ones included).
    std::vector<PopupB2B2CRequestItem*> Rows() const
    {
        // Only direct children are searched, so widgets nested inside a row are not taken for
        // rows. A handled row drops out of this list as soon as it starts fading, which is why
        // index 0 moves on to the next pending request.
        std::vector<PopupB2B2CRequestItem*> rows;
        for (QWidget* w : popup->view._requestContainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (auto* row = Engine::GetComponent<PopupB2B2CRequestItem>(w))
                if (!row->IsRemoving() && !w->isHidden()) rows.push_back(row);
        return rows;
    }
    // Counts fading rows too. The gap between this number and Rows().size() is how a test sees
    // that a removal is still animating.
    int RowWidgets() const
    {
        int n = 0;
        for (QWidget* w : popup->view._requestContainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            n += Engine::GetComponent<PopupB2B2CRequestItem>(w) != nullptr;
        return n;
    }
    // Waits for both the network and the popup's own sending flag, then runs two more frames so
    // that the interface catches up. The comma expression gives true after those frames; if the
    // wait times out, the result is false and no frames are run.
    bool Settled() { return Pump([&] { return APIUtils::RunningAPICalls() == 0 && !popup->IsSending(); }) && (StepFrames(2), true); }
    bool Toasted(const QString& text) const
    {
        return std::any_of(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == text; });
    }
    std::vector<std::string> Members() const
    {
        std::vector<std::string> ids;
        for (const auto& u : organisation->users) ids.push_back(u.value("Instance", ""));
        return ids;
    }
    bool Member(const std::string& id) const
    {
        const std::vector<std::string> ids = Members();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    void Shot(const QString& stem)
    {
        ShotOnRequest(CurrentScene().View()->window(), stem, [this] { StepFrames(1); });
    }

    std::shared_ptr<DemoOrganization> organisation;
    JoinRequestsButton control;
    PopupB2B2CRequest* popup = nullptr;
};

// The two wordings also differ at the end: the singular stops at the colon, while the plural has a
// space after it. Zero takes the plural form.
TEST(JoinRequestsHeader, SingularAndPlural)
{
    EXPECT_EQ(PopupB2B2CRequest::HeaderText(1), "You have <b>1</b> request from a user who wants to join your organization :");
    EXPECT_EQ(PopupB2B2CRequest::HeaderText(2), "You have <b>2</b> requests from users who want to join your organization : ");
    EXPECT_EQ(PopupB2B2CRequest::HeaderText(0), "You have <b>0</b> requests from users who want to join your organization : ");
}

TEST_F(JoinRequestsTest, AShortListLeavesNoEmptySpaceUnderItsRows)
{
    Open(Pending());
    StepFrames(4);
    // The container may sit inside an intermediate widget, so the search climbs through the
    // parents until it meets the scroll view.
    auto* scroll = qobject_cast<ScrollView*>(popup->view._requestContainer->parentWidget());
    for (QWidget* w = popup->view._requestContainer; w && !scroll; w = w->parentWidget())
        scroll = qobject_cast<ScrollView*>(w);
    ASSERT_NE(scroll, nullptr);
    int rows = 0;
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1. A row at y 40
    // with height 30 has bottom 69 and ends at 70. The maximum over the rows is where the list
    // ends.
    for (PopupB2B2CRequestItem* row : Rows()) rows = std::max(rows, qobject_cast<QWidget*>(row->Host())->geometry().bottom() + 1);
    ASSERT_GT(rows, 0);
    // The upper bound allows the rows' end, or the minimum height if that is larger, plus one
    // margin. The lower bound stops the view from cutting off a short list, and is capped by the
    // window height for a long one.
    EXPECT_LE(scroll->height(), std::max(rows, Sizes::ScrollMinimum) + Space::M) << "rows end at " << rows;
    EXPECT_GE(scroll->height(), std::min(rows, popup->view.frame.card->window()->height()));
}

TEST_F(JoinRequestsTest, AcceptOneDeclineOneThenReturnRaisesTheCountByOne)
{
    const std::vector<B2B2CRequestUser> pending = Pending();
    ASSERT_EQ(pending.size(), 3u);
    Open(pending);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->view._label->Text(), "Casey Reed - casey.reed@example.net");
    EXPECT_EQ(popup->view._description->Text(), PopupB2B2CRequest::HeaderText(3));
    EXPECT_FALSE(control.badge->_icon->isHidden());
    EXPECT_EQ(control.badge->_count->Text(), "3");
    Shot("join-requests");

    Rows()[0]->view._accept->onClick.Invoke();
    // Checked straight after the click, with no frame run in between: the block has to start with
    // the click itself, or a second decision could be made before the reply.
    EXPECT_TRUE(popup->IsSending());
    EXPECT_FALSE(popup->view._canvasGroup->Interactable());
    EXPECT_FALSE(popup->view._loader->isHidden());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(popup->view._canvasGroup->Interactable());
    EXPECT_TRUE(popup->view._loader->isHidden());
    EXPECT_EQ(popup->view._description->Text(), PopupB2B2CRequest::HeaderText(2));
    EXPECT_EQ(control.badge->_count->Text(), "2");
    // The handled row fades out and then goes.
    EXPECT_EQ(RowWidgets(), 3);
    ASSERT_TRUE(Pump([&] { return RowWidgets() == 2; }));

    // Index 0 is now usr-1011, because the accepted usr-1010 has left the pending rows.
    Rows()[0]->view._deny->onClick.Invoke();
    ASSERT_TRUE(Settled());
    const std::vector<RecordedRequest> sent = service.Log().ForPath("/api/Admin/TransferOrgUsers");
    ASSERT_EQ(sent.size(), 2u);
    // Bodies are compared as parsed JSON, so spacing and key order do not matter. Each decision is
    // a request of its own holding just one user.
    EXPECT_EQ(Json::parse(sent[0].body), Json::parse(R"({"Users":[{"Instance":"usr-1010","IsTransfer":true}]})"));
    EXPECT_EQ(Json::parse(sent[1].body), Json::parse(R"({"Users":[{"Instance":"usr-1011","IsTransfer":false}]})"));
    EXPECT_TRUE(Member("usr-1010"));
    EXPECT_FALSE(Member("usr-1011"));
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_TRUE(popup->IsOpen());

    popup->view._return->onClick.Invoke();
    EXPECT_FALSE(popup->IsOpen());
    // The total moves when the popup closes: 40 plus one accepted user is 41, and the declined one
    // adds nothing.
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->NumUsers, 41);
    // Counted once: the next opening starts again from zero.
    popup->ShowPopup();
    popup->CancelFlow(true);
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->NumUsers, 41);
}

TEST_F(JoinRequestsTest, TwoPendingAcceptOneDeclineTheOtherClosesWithTheToast)
{
    // The service holds three requests but the popup is given two. It closes when its own list
    // runs out, whatever is still open on the service.
    Open({Request("usr-1010", "Casey", "Reed", "casey.reed@example.net"),
          Request("usr-1012", "Felix", "Moreau", "felix.moreau@example.net")});
    EXPECT_EQ(popup->view._description->Text(), "You have <b>2</b> requests from users who want to join your organization : ");
    Rows()[0]->view._accept->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(popup->view._description->Text(), "You have <b>1</b> request from a user who wants to join your organization :");
    EXPECT_FALSE(Toasted(PopupB2B2CRequest::TransferredText));
    Rows()[0]->view._deny->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Toasted(PopupB2B2CRequest::TransferredText));
    EXPECT_FALSE(popup->IsOpen());
    // Here the popup closes by itself, without the return button, and still adds the accepted
    // user: 40 + 1.
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->NumUsers, 41);
    EXPECT_TRUE(control.badge->_icon->isHidden());
}

TEST_F(JoinRequestsTest, AFailedAcceptAllKeepsTheRowsAndTheRetryGoesThrough)
{
    Open(Pending());
    struct Case {
        const char* name;
        std::optional<Fault> fault;
    };
    const Case failures[] = {{"500", Fault::Status(500)}, {"no reply", Fault::Drop()}};
    for (const Case& c : failures) {
        // Toasts are cleared in each pass, so the second failure cannot pass on the message left
        // by the first. The planted fault hits one request, so later calls go through again.
        toasts.clear();
        service.SetNextFault(kTransfer, *c.fault);
        popup->view._acceptAll->onClick.Invoke();
        ASSERT_TRUE(Settled()) << c.name;
        EXPECT_TRUE(Toasted(PopupB2B2CRequest::FailedText)) << c.name;
        EXPECT_EQ(Rows().size(), 3u) << c.name;
        EXPECT_EQ(popup->Users().size(), 3u) << c.name;
        EXPECT_TRUE(popup->view._canvasGroup->Interactable()) << c.name;
        EXPECT_TRUE(popup->IsOpen()) << c.name;
    }
    // A refusal (a request the service does not hold) is a failure too.
    toasts.clear();
    // This accepted user counts towards the final total even though SetUsers replaces the list
    // twice before the popup closes.
    Rows()[0]->view._accept->onClick.Invoke();  // sent once to succeed
    ASSERT_TRUE(Settled());
    popup->SetUsers({Request("usr-404", "No", "One", "no.one@example.net")});
    Rows()[0]->view._accept->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Toasted(PopupB2B2CRequest::FailedText));
    EXPECT_EQ(popup->Users().size(), 1u);

    // Of three requests one was accepted, so the service returns two; the refused usr-404 changed
    // nothing there.
    popup->SetUsers(Pending());
    ASSERT_EQ(popup->Users().size(), 2u);
    toasts.clear();
    popup->view._acceptAll->onClick.Invoke();
    ASSERT_TRUE(Settled());
    const std::vector<RecordedRequest> sent = service.Log().ForPath("/api/Admin/TransferOrgUsers");
    EXPECT_EQ(Json::parse(sent.back().body),
              Json::parse(R"({"Users":[{"Instance":"usr-1011","IsTransfer":true},{"Instance":"usr-1012","IsTransfer":true}]})"));
    EXPECT_TRUE(Toasted(PopupB2B2CRequest::TransferredText));
    EXPECT_FALSE(popup->IsOpen());
    // One user from the single accept and two from the accept-all make 43. The two failed
    // accept-all calls and the refusal add nothing.
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->NumUsers, 40 + 3);
    EXPECT_TRUE(Member("usr-1011") && Member("usr-1012"));
    EXPECT_TRUE(Pending().empty());
}

TEST_F(JoinRequestsTest, AnEmptyListHidesTheBadgeAndSendsNothing)
{
    // Starts with one request so that the badge is visible first and its hiding is a real change.
    Open({Request("usr-1010", "Casey", "Reed", "casey.reed@example.net")});
    EXPECT_FALSE(control.badge->_icon->isHidden());
    toasts.clear();
    popup->SetUsers({});
    EXPECT_TRUE(control.badge->_icon->isHidden());
    EXPECT_EQ(popup->view._description->Text(), PopupB2B2CRequest::HeaderText(0));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(popup->IsOpen()) << "handing over an empty list does not close the popup";
    popup->view._acceptAll->onClick.Invoke();
    // Gives a wrongly sent request time to reach the log before the log is checked for being
    // empty.
    Settled();
    EXPECT_TRUE(service.Log().ForPath("/api/Admin/TransferOrgUsers").empty());
    EXPECT_TRUE(toasts.empty());
}
