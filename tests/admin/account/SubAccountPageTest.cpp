// The family page and the family invitation against the demo account routes: the rows in
// order, each row's actions and answers, the popup's checks, what it sends and what the cached
// profile takes, and the reminder marked seen at every close.
#include "admin/account/PopupSubAccounts.h"
#include "admin/account/SubAccountPage.h"
#include "tests/admin/account/AccountFixture.h"
#include "ui/theme/AccountTheme.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"

namespace {
// Expected both when no reply arrives and when the service refuses with an empty message.
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");

class SubAccountPageTest : public AccountFixture {
protected:
    // The host must be shown before the rows are read, because the page builds them on its first
    // show. Settle then lets that work finish.
    SubAccountPage* OpenPage()
    {
        auto* host = new QWidget(window);
        host->resize(1200, 860);
        SubAccountPage* page = SubAccountPageView::Create(host);
        host->show();
        Settle();
        return page;
    }
    static QStringList Titles(const SubAccountPage& page)
    {
        QStringList titles;
        for (const auto& row : page.Rows()) titles << row->view._label->Text();
        return titles;
    }
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // itself being on screen.
    bool Loading(const SubAccountPage& page) const { return page.view._subAccountLoader->isVisibleTo(window); }
    // Waits for the loader to go, so it belongs after the press that starts a call; before that it
    // would succeed at once. Callers assert the result, because a loader that never hides would
    // make the later checks meaningless.
    bool Quiet(const SubAccountPage& page)
    {
        return Pump([&] { return !Loading(page); });
    }
};

class PopupSubAccountsTest : public AccountFixture {
protected:
    // The base set-up comes first because the layer is placed in its window. The confirmation
    // popup is attached by hand, and the postponing test depends on it.
    void SetUp() override
    {
        AccountFixture::SetUp();
        layer = PopupFrame::Layer(window, 80, QStringLiteral("FamilyPopups"));
        popup = PopupSubAccountsView::Create(layer);
        popup->_popupConfirm = PopupConfirmView::Create(layer, QStringLiteral("FamilyPopupsConfirm"));
    }
    // Fills the fields from the first one on and leaves the rest untouched. ShowPopup must already
    // have made at least as many fields as there are addresses.
    void Type(std::initializer_list<QString> emails)
    {
        int i = 0;
        for (const QString& email : emails) popup->Fields().at(std::size_t(i++)).EmailInput->SetText(email);
    }
    size_t RemindersSent() const { return Sent("Account/SetSubAccountReminderAsSeen").size(); }

    QWidget* layer = nullptr;
    PopupSubAccounts* popup = nullptr;
};
}

TEST_F(SubAccountPageTest, RowsRunFromMembersToInvitationsToFreePlaces)
{
    SubAccountPage* page = OpenPage();
    // The demo family has one active member, two pending invitations and one free place, hence
    // four rows. The labels number them straight through, whatever their status.
    ASSERT_EQ(Titles(*page), (QStringList{"User 1", "User 2", "User 3", "User 4"}));
    const auto& rows = page->Rows();
    struct Expect {
        SubAccountStatus status;
        QString email, status_text, one;
        bool oneShown, twoShown, editable;
    } expected[] = {
        {SubAccountStatus::Active, "sam.lee@home.org", "Active", "Send Invitation", false, false, false},
        {SubAccountStatus::Pending, "mia.lee@home.org", "Pending", "Cancel Invitation", true, true, false},
        {SubAccountStatus::Pending, "noah.lee@home.org", "Pending", "Cancel Invitation", true, true, false},
        {SubAccountStatus::Available, "", "Available", "Send Invitation", true, false, true},
    };
    // The title assertion above has already fixed the row count at four, so i stays inside the
    // expected table.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SubAccountView& row = rows[i]->view;
        EXPECT_EQ(rows[i]->Status(), expected[i].status) << i;
        EXPECT_EQ(row._email->Text(), expected[i].email) << i;
        EXPECT_EQ(row._statusText->Text(), expected[i].status_text) << i;
        EXPECT_EQ(row._buttonOne->isVisibleTo(window), expected[i].oneShown) << i;
        // The active row hides this button, so its caption is compared just where the user can see
        // it.
        if (expected[i].oneShown) {
            EXPECT_EQ(row._buttonOne->Text(), expected[i].one) << i;
        }
        EXPECT_EQ(row._buttonTwo->isVisibleTo(window), expected[i].twoShown) << i;
        EXPECT_EQ(!row._email->IsReadOnly(), expected[i].editable) << i;
    }
    EXPECT_EQ(rows[0]->view._statusText->Color(), AccountTheme::FamilyActive());
    EXPECT_EQ(rows[1]->view._statusText->Color(), AccountTheme::FamilyPending());
    EXPECT_EQ(rows[3]->view._statusText->Color(), AccountTheme::FamilyAvailable());
}

TEST_F(SubAccountPageTest, ThePageIsBuiltOnceWhenFirstShown)
{
    SubAccountPage* page = OpenPage();
    // Raising the free places from 1 to 5 would give 1 + 2 + 5 = 8 rows if showing the page again
    // rebuilt it. The count of four below proves that it does not.
    Me().SubAccountInfo->UnassignedAccounts = 5;
    QWidget* host = qobject_cast<QWidget*>(page->Host());
    host->hide();
    Settle();
    host->show();
    Settle();
    EXPECT_EQ(page->Rows().size(), 4u);
}

TEST_F(SubAccountPageTest, AnInvitationFromAFreePlace)
{
    SubAccountPage* page = OpenPage();
    SubAccount* free = page->Rows().at(3);
    // Besides the number of requests, sent decides whether the loader must appear, since an
    // address refused locally starts no call.
    struct Case {
        const char* name;
        QString typed;
        std::function<void()> arrange;
        QStringList toasts;
        SubAccountStatus after;
        bool sent;
    } cases[] = {
        {"an invalid address is not sent", "lou@", [] {}, {"Please enter a valid email"}, SubAccountStatus::Available,
         false},
        {"an address in use", "kim@home.org", [] {}, {"The email is already in use."}, SubAccountStatus::Available, true},
        // Mended: without a reply the loader and blocker still go.
        {"no reply", "lou@home.org",
         [this] { service.SetNextFault(RouteKey::Exact("POST", ApiPath("Account/InviteSubAccounts")), Fault::Drop()); },
         {kOops}, SubAccountStatus::Available, true},
        {"a former member is relinked", "robin@home.org", [] {}, {"The account has been reactivated."},
         SubAccountStatus::Active, true},
    };
    // The request log grows across the cases, so each case compares the growth since the previous
    // one instead of the total.
    size_t sentBefore = 0;
    for (const Case& c : cases) {
        toasts.clear();
        c.arrange();
        // Puts the row back to a free place before a case starts, so that a case which leaves it
        // active, as the relinked member does, can be followed by another.
        if (free->Status() != SubAccountStatus::Available) free->RefreshData(SubAccountStatus::Available, std::nullopt);
        free->view._email->SetText(c.typed);
        free->view._buttonOne->Press();
        if (c.sent) {
            // Read straight after the press, before events are pumped: the loader has to be up by
            // the time Press returns, not once the reply arrives.
            EXPECT_TRUE(Loading(*page)) << c.name;
        }
        ASSERT_TRUE(Quiet(*page)) << c.name;
        Settle();
        EXPECT_EQ(Shown(), c.toasts) << c.name;
        EXPECT_EQ(free->Status(), c.after) << c.name;
        // The blocker must go after a failure as well as after a success, otherwise the page would
        // stay locked following a dropped reply.
        EXPECT_FALSE(page->view._subAccountBlocker->isVisibleTo(window)) << c.name;
        const size_t sent = Sent("Account/InviteSubAccounts").size();
        EXPECT_EQ(sent - sentBefore, c.sent ? 1u : 0u) << c.name;
        sentBefore = sent;
    }
    // The last case is the relinked member, so back() is its request. The @ travels
    // percent-encoded as %40.
    EXPECT_EQ(Sent("Account/InviteSubAccounts").back().rawQuery, "emails=robin%40home.org");
    // The row's action changes the row only; the cached family stays until the next sign-in.
    EXPECT_EQ(Me().SubAccountInfo->UnassignedAccounts, 1);
}

TEST_F(SubAccountPageTest, AnInvitedPlaceBecomesPendingThenCancelledBecomesFreeAgain)
{
    SubAccountPage* page = OpenPage();
    SubAccount* row = page->Rows().at(3);
    row->view._email->SetText("lou@home.org");
    // Calls the row's method directly, while the resend and cancel below go through the buttons.
    row->InviteUser();
    ASSERT_TRUE(Quiet(*page));
    EXPECT_EQ(ToastTexts(), QStringList{"The invitation has been sent."});
    EXPECT_EQ(row->Status(), SubAccountStatus::Pending);
    EXPECT_TRUE(row->view._email->IsReadOnly());
    EXPECT_EQ(row->view._label->Text(), "User 4");

    // A resend answers with the same text as the first invitation, so the old toast has to be
    // cleared for the next check to prove anything.
    toasts.clear();
    row->view._buttonTwo->Press();  // resend
    ASSERT_TRUE(Quiet(*page));
    Settle();
    EXPECT_EQ(ToastTexts(), QStringList{"The invitation has been sent."});

    toasts.clear();
    // On a pending row the first button cancels. On a free place the same button sends, so its
    // effect depends on the status checked above.
    row->view._buttonOne->Press();  // cancel
    ASSERT_TRUE(Quiet(*page));
    Settle();
    EXPECT_EQ(ToastTexts(), QStringList{"The invitation has cancelled."});
    EXPECT_EQ(row->Status(), SubAccountStatus::Available);
    EXPECT_TRUE(row->view._email->Text().isEmpty());
    EXPECT_FALSE(row->view._email->IsReadOnly());
    // The row's field is empty by now, so the address is checked in the logged request, which had
    // to be built before the field was cleared.
    EXPECT_EQ(Sent("Account/DeleteSubAccountInvitation").at(0).rawQuery, "email=lou%40home.org");
    // The service's family followed: the cancelled address is gone, the place free again.
    const auto family = ServedProfile()["SubAccountInfo"];
    // The invitation took the free places from 1 to 0 and the pending list from 2 to 3; the
    // cancellation brings both back to 1 and 2.
    EXPECT_EQ(family["UnassignedAccounts"], 1);
    EXPECT_EQ(family["Pending"].size(), 2u);
}

TEST_F(SubAccountPageTest, RefusedOrUnansweredResendAndCancelLeaveTheRow)
{
    SubAccountPage* page = OpenPage();
    // Row 1 is the first pending invitation, where both buttons are shown.
    SubAccount* row = page->Rows().at(1);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"resend refused",
         [this] { Reply("POST", "Account/ResendSubAccountInvitation", R"({"Data":"","Result":"Fail","Message":""})"); }},
        {"cancel without a reply",
         [this] { service.SetNextFault(RouteKey::Exact("POST", ApiPath("Account/DeleteSubAccountInvitation")), Fault::Drop()); }},
    };
    // The index also picks the button: case 0 presses the second one to resend and case 1 the
    // first one to cancel. A new case would need its own choice here and a higher loop limit.
    for (int i = 0; i < 2; ++i) {
        toasts.clear();
        cases[i].arrange();
        (i == 0 ? row->view._buttonTwo : row->view._buttonOne)->Press();
        EXPECT_TRUE(Loading(*page)) << cases[i].name;
        ASSERT_TRUE(Quiet(*page)) << cases[i].name;
        Settle();
        // The refusal carries an empty message, so the general text stands in for it and both
        // cases expect the same toast.
        EXPECT_EQ(Shown(), QStringList{kOops}) << cases[i].name;
        EXPECT_EQ(row->Status(), SubAccountStatus::Pending) << cases[i].name;
        EXPECT_EQ(row->view._email->Text(), "mia.lee@home.org") << cases[i].name;
    }
}

TEST_F(PopupSubAccountsTest, TheTextsAndFieldsFollowThePlacesLeft)
{
    EXPECT_EQ(PopupSubAccounts::Description(1), "With the Family Pack you can invite 1 other user to train.");
    EXPECT_EQ(PopupSubAccounts::Description(2), "With the Family Pack you can invite 2 other users to train.");
    // The first argument sets the number of invitation fields. The second picks the title: true
    // for the first set-up, false for the reminder.
    popup->ShowPopup(3, true);
    EXPECT_EQ(popup->view._title->Text(), PopupSubAccounts::FirstSetupTitle);
    ASSERT_EQ(popup->Fields().size(), 3u);
    EXPECT_EQ(popup->Fields()[2]._label->Text(), "Invite User #3:");
    auto* tabs = Engine::GetComponent<TabNavigation>(popup->view.frame.root);
    ASSERT_NE(tabs, nullptr);
    // Three fields plus the submit button make four tab stops, with the button last at index 3.
    ASSERT_EQ(tabs->selectables.size(), 4u);
    EXPECT_EQ(tabs->selectables[0].data(), popup->Fields()[0].EmailInput.data());
    EXPECT_EQ(tabs->selectables[3].data(), popup->SubmitButton.data());

    // Reopening with fewer places must shrink the fields from three to one and then to none, so
    // none may linger from an earlier opening.
    popup->HidePopup(true);
    popup->ShowPopup(1, false);
    EXPECT_EQ(popup->view._title->Text(), PopupSubAccounts::ReminderTitle);
    EXPECT_EQ(popup->view._description->Text(), PopupSubAccounts::Description(1));
    EXPECT_EQ(popup->Fields().size(), 1u);
    EXPECT_TRUE(popup->Fields()[0].EmailInput->Text().isEmpty());
    popup->HidePopup(true);
    popup->ShowPopup(0, false);
    EXPECT_TRUE(popup->Fields().empty());
}

TEST_F(PopupSubAccountsTest, ChecksRunBeforeAnythingIsSent)
{
    popup->ShowPopup(2, true);
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter one or more emails"});
    toasts.clear();
    // One good address does not rescue the submission: a single invalid one holds back the whole
    // batch.
    Type({"lou@home.org", "kim@"});
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"One or more emails are invalid"});
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());
    // Gives a request started by mistake time to reach the service before the log is expected to
    // be empty.
    Settle();
    EXPECT_TRUE(Sent("Account/InviteSubAccounts").empty());
}

TEST_F(PopupSubAccountsTest, AnAddressInUseKeepsThePopupOpen)
{
    popup->ShowPopup(2, true);
    Reply("POST", "Account/InviteSubAccounts",
          R"j({"Data":"","Result":"Fail","Message":"Some emails are ALREADY IN USE (kim@home.example)"})j");
    Type({"kim@home.org"});
    popup->SubmitFlow();
    // The popup stays open after this refusal, so the submit button becoming usable again is the
    // sign that the answer was handled.
    ASSERT_TRUE(Pump([&] { return popup->SubmitButton->IsInteractable(); }));
    Settle();
    EXPECT_EQ(ToastTexts(), QStringList{"The following email(s) are already in use: kim@home.example"});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Fields()[0].EmailInput->Text(), "kim@home.org");
    EXPECT_EQ(RemindersSent(), 0u);
}

TEST_F(PopupSubAccountsTest, TheServiceNamesEveryAddressInUse)
{
    popup->ShowPopup(2, true);
    // No canned reply here: the demo service itself refuses both addresses, and the toast has to
    // list them in the order typed.
    Type({"kim@home.org", "sam.lee@home.org"});
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return popup->SubmitButton->IsInteractable(); }));
    Settle();
    EXPECT_EQ(ToastTexts(), QStringList{"The following email(s) are already in use: kim@home.org, sam.lee@home.org"});
}

TEST_F(PopupSubAccountsTest, SentInvitationsJoinTheCachedFamilyAndTheReminderIsSeen)
{
    popup->ShowPopup(1, true);
    Type({"  lou@home.org "});
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    // The reminder is a request of its own and may still be under way when the popup has closed,
    // so it gets a separate wait.
    ASSERT_TRUE(Pump([&] { return RemindersSent() == 1; }));
    EXPECT_EQ(ToastTexts(), QStringList{"The invitation(s) have been sent."});
    EXPECT_EQ(Sent("Account/InviteSubAccounts").at(0).rawQuery, "emails=lou%40home.org");
    // Unlike the page's row action, the popup updates the cached family: free places go from 1 to
    // 0 and pending invitations from 2 to 3. The new entry comes last and holds the trimmed
    // address.
    const SubAccountInfo& family = *Me().SubAccountInfo;
    EXPECT_EQ(family.UnassignedAccounts, 0);
    ASSERT_EQ(family.Pending.size(), 3u);
    EXPECT_EQ(family.Pending.back().Email, "lou@home.org");
    EXPECT_EQ(ServedProfile()["SubAccountInfo"]["SubAccountReminderCount"], 1);
}

TEST_F(PopupSubAccountsTest, WithoutAReplyTheButtonsComeBack)
{
    popup->ShowPopup(1, true);
    // The fault has to be armed before the submission, since the request starts inside SubmitFlow.
    service.SetNextFault(RouteKey::Exact("POST", ApiPath("Account/InviteSubAccounts")), Fault::Drop());
    Type({"lou@home.org"});
    popup->SubmitFlow();
    // The button is locked while the call runs, which keeps a second press from sending the same
    // invitations twice.
    EXPECT_FALSE(popup->SubmitButton->IsInteractable());
    ASSERT_TRUE(Pump([&] { return popup->SubmitButton->IsInteractable(); }));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Me().SubAccountInfo->UnassignedAccounts, 1);
}

TEST_F(PopupSubAccountsTest, PostponingAsksFirstAndMarksTheReminderSeen)
{
    popup->ShowPopup(1, true);
    Settle();
    popup->view._buttonLater->Press();
    PopupConfirm* confirm = popup->_popupConfirm;
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "Are you sure you want to send the invitations later?");
    EXPECT_TRUE(confirm->view.CancelBtn->isVisibleTo(window));
    confirm->CancelFlow(true);  // no: the popup stays
    EXPECT_TRUE(popup->IsOpen());
    // Pumps events before the zero check, so that a reminder wrongly sent on cancelling would have
    // shown up in the log.
    Settle();
    EXPECT_EQ(RemindersSent(), 0u);

    // The same confirmation popup must open again after being cancelled, so the pointer taken
    // earlier is still the one to answer.
    popup->view._buttonLater->Press();
    confirm->SubmitFlow();  // yes
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_TRUE(Pump([&] { return RemindersSent() == 1; }));
}
