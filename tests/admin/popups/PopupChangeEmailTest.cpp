// The address change from both edit popups against the demo service: the two wordings of the
// checks, the member's own values in the body, the service's message for a refusal, the
// runner's toast alone after a failed request, and the new address shown at once.
#include "admin/popups/EmailChange.h"
#include "admin/popups/PopupChangeEmail.h"
#include "admin/popups/PopupEditTrainer.h"
#include "admin/popups/PopupEditUser.h"
#include "tests/admin/popups/AccountPopupsFixture.h"

namespace {
using EmailChange::Wording;

// The rows fix the order of the checks. Blank input comes first, and there the wordings differ:
// Member asks for a new email, Trainer for a valid one. The pattern comes next and sees the text
// as typed, so the current address with a space on each side is called invalid, not unchanged. The
// comparison with the current address comes last and ignores case.
TEST(EmailChangeRefusal, TheTwoWordingsAndThePatternBeforeTheComparison)
{
    const QString current = "priya.nair@northbridge.org";
    const struct {
        const char* typed;
        Wording wording;
        const char* expected;  // "" : may be sent
    } rows[] = {
        {"", Wording::Member, "Please enter a new email"},
        {"  ", Wording::Member, "Please enter a new email"},
        {"", Wording::Trainer, "Please enter a valid email"},
        {"priya@", Wording::Member, "Please enter a valid email"},
        {"priya@", Wording::Trainer, "Please enter a valid email"},
        {"PRIYA.NAIR@northbridge.org", Wording::Member, "Please enter a new email"},
        {"PRIYA.NAIR@northbridge.org", Wording::Trainer, "Please enter a new email"},
        {" priya.nair@northbridge.org ", Wording::Member, "Please enter a valid email"},
        {"priya@new.org", Wording::Member, ""},
        {"priya@new.org", Wording::Trainer, ""},
    };
    // Refusal returns an empty optional when the address may be sent; value_or turns that into an
    // empty string, which equals the "" in the table.
    for (const auto& r : rows)
        EXPECT_EQ(EmailChange::Refusal(r.typed, current, r.wording).value_or(QString()), r.expected)
            << "'" << r.typed << "' " << int(r.wording);
}

// The instance must be one the demo service knows, as the first test reads the stored row back.
// Target 6 and TrialDuration 11 are there to be recognised in the request body.
OrgUser Priya()
{
    OrgUser m;
    m.Instance = "usr-1002";
    m.FirstName = "Priya";
    m.LastName = "Nair";
    m.Email = "priya.nair@northbridge.example";
    m.CurStatus = "0";
    m.IsAbleToDoOpenTraining = true;
    m.Target = 6;
    m.TrialDuration = 11;
    return m;
}

// One e-mail popup serves both edit popups, as each gets the same pointer. Which request goes out
// and which table is reloaded therefore depends on the edit popup whose button opened it.
class PopupChangeEmailTest : public AccountPopupsFixture {
protected:
    void SetUp() override
    {
        AccountPopupsFixture::SetUp();
        email = PopupChangeEmailView::Create(layer);
        member = PopupEditUserView::Create(layer);
        trainer = PopupEditTrainerView::Create(layer);
        // The casts give the braced list a single element type; the two popups are different
        // classes and the list could not be deduced without them.
        for (PopupEditUserBase* p :
             {static_cast<PopupEditUserBase*>(member), static_cast<PopupEditUserBase*>(trainer)}) {
            p->EmailPopup = email;
            // Records the requested table instead of loading it, so a test can check both which
            // reload was asked for and how often.
            p->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
        }
    }
    // Opens the e-mail popup from the edit popup's button, types and submits.
    void Change(Button* button, const QString& typed)
    {
        button->Press();
        ASSERT_TRUE(email->IsOpen());
        email->view.EmailInput.input->SetText(typed);
        // Cleared after opening and just before submitting, so ToastTexts afterwards holds only
        // what this attempt said.
        toasts.clear();
        email->SubmitFlow();
        // An address refused by the popup's own checks sends nothing, and the wait then ends at
        // once. A timeout leaves only this helper, not the calling test.
        ASSERT_TRUE(Pump([&] { return !email->IsSubmitting(); }));
    }
    PopupChangeEmail* email = nullptr;
    PopupEditUser* member = nullptr;
    PopupEditTrainer* trainer = nullptr;
    std::vector<int> refetched;
};
}

TEST_F(PopupChangeEmailTest, AMembersNewAddressKeepsHisOwnValuesAndShowsAtOnce)
{
    member->ShowPopup(Priya());
    Settle();
    ASSERT_FALSE(member->view.ChangeEmailBtn->isHidden());
    Change(member->view.ChangeEmailBtn, "Priya@New.org");
    EXPECT_EQ(ToastTexts(), QStringList{"Email changed successfully"});
    EXPECT_FALSE(email->IsOpen()) << "a change that went through closes the popup";
    // The edit popup shows the address exactly as typed, with its capitals, without being opened
    // again.
    EXPECT_EQ(member->view.Email.input->Text(), "Priya@New.org");
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Users)});
    // The address travels in the ordinary member update, so the member's other values must go with
    // it unchanged.
    const nlohmann::json body = LastBody("admin/UpdateEndUser");
    EXPECT_EQ(body["Email"], "Priya@New.org");
    EXPECT_EQ(body["FirstName"], "Priya");
    EXPECT_EQ(body["CurStatus"], "0");
    EXPECT_EQ(body["IsAbleToDoOpenTraining"], true);
    EXPECT_EQ(body["Target"], 6) << "the member's own targets, not the organisation's";
    EXPECT_EQ(body["TrialDuration"], 11);
    EXPECT_EQ(body["UserPackage"], "full") << "the save's package rule";
    // Looks at the service's own record, which shows that the change was stored and not merely
    // sent.
    EXPECT_EQ(Row(org->users, "usr-1002")["Email"], "Priya@New.org");

    // The same address again, in another case, is no new address.
    Change(member->view.ChangeEmailBtn, "priya@new.ORG");
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a new email"});
    EXPECT_TRUE(email->IsOpen());
    EXPECT_TRUE(email->view.EmailInput.outline->IsColorOverriden());
    // Still the one request from the first change.
    EXPECT_EQ(Sent("admin/UpdateEndUser").size(), 1u);
}

TEST_F(PopupChangeEmailTest, ARefusalShowsTheServicesMessageAndAFailedRequestOnlyTheRunners)
{
    // Gives the address to another member beforehand, so the service has a reason to refuse it for
    // usr-1002.
    ASSERT_TRUE(book->ChangeAddress("usr-1001", "alex.martin@northbridge.org"));
    member->ShowPopup(Priya());
    Settle();
    Change(member->view.ChangeEmailBtn, "alex.martin@northbridge.org");
    EXPECT_EQ(ToastTexts(), QStringList{"The address alex.martin@northbridge.org is already in use."});
    EXPECT_TRUE(email->IsOpen());
    EXPECT_TRUE(email->SubmitButton->IsInteractable());
    EXPECT_EQ(email->view.EmailInput.input->Text(), "alex.martin@northbridge.org") << "kept to correct";
    EXPECT_TRUE(email->view.EmailInput.outline->IsColorOverriden());
    // Nothing changed on the service, so no table may be reloaded.
    EXPECT_TRUE(refetched.empty());

    // A refusal without a message says the address is in use.
    service.SetNextFault(RouteKey::Exact("PUT", ApiPath("admin/UpdateEndUser")),
                         Fault::Status(200, R"({"Data":"","Result":"Fail","Message":""})"));
    // The fault answers with status 200 and Result "Fail": the request itself worked and the
    // service said no. The popup is still open from the refused attempt, and Change simply opens
    // it again.
    Change(member->view.ChangeEmailBtn, "priya@elsewhere.org");
    EXPECT_EQ(ToastTexts(), QStringList{"This email is already in use"});

    // Here the request itself fails. Comparing the whole toast list shows that the popup adds no
    // message of its own to the runner's.
    service.SetNextFault(RouteKey::Exact("PUT", ApiPath("admin/UpdateEndUser")), Fault::Status(500));
    Change(member->view.ChangeEmailBtn, "priya@elsewhere.org");
    EXPECT_EQ(ToastTexts(), QStringList{"Oops, something went wrong. Please try again later."});
    EXPECT_TRUE(email->IsOpen());
    // After three failed attempts the edit popup still shows the address it was opened with.
    EXPECT_EQ(member->view.Email.input->Text(), "priya.nair@northbridge.example");
}

TEST_F(PopupChangeEmailTest, ATrainersAddressAsksForAValidOneAndReloadsTheTrainers)
{
    OrgAdmin sam;
    sam.Instance = "usr-2002";
    sam.FirstName = "Sam";
    sam.LastName = "Okafor";
    sam.Email = "sam.okafor@northbridge.org";
    sam.CurStatus = "0";
    sam.IsAbleToAddEndusers = true;
    trainer->ShowPopup(sam);
    Settle();
    Change(trainer->view.ChangeEmailBtn, "");
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a valid email"});
    Change(trainer->view.ChangeEmailBtn, "SAM.OKAFOR@northbridge.org");
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a new email"});
    // Both refusals above were decided in the popup, so the service has not been asked yet.
    EXPECT_TRUE(Sent("admin/UpdateAdminInfo").empty());

    Change(trainer->view.ChangeEmailBtn, "sam@coach.org");
    EXPECT_EQ(ToastTexts(), QStringList{"Email changed successfully"});
    const nlohmann::json body = LastBody("admin/UpdateAdminInfo");
    EXPECT_EQ(body["Email"], "sam@coach.org");
    // The trainer's rights and names go along with the new address, as the member's values do.
    EXPECT_EQ(body["IsAbleToAddEndusers"], true);
    EXPECT_EQ(body["LastName"], "Okafor");
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Admins)});
    EXPECT_EQ(trainer->view.Email.input->Text(), "sam@coach.org");
}

TEST_F(PopupChangeEmailTest, OfflineHidesTheChangeAndTheProfileOpensWithoutTheFade)
{
    // The setting is put back before the second half, which runs in the normal environment. Only
    // non-fatal checks stand in between, so a failed one cannot skip the restore.
    const auto environment = data->UseConfigType;
    data->UseConfigType = DataManager::ConfigType::Offline;
    member->ShowPopup(Priya());
    Settle();
    EXPECT_TRUE(member->view.ChangeEmailBtn->isHidden());
    EXPECT_TRUE(member->view.Email.row->isHidden());
    data->UseConfigType = environment;

    bool asked = false;
    // The caller supplies what a submit does: the popup hands it the typed address and a callback,
    // and done(true) reports success and closes the popup. The co_return makes the lambda a
    // coroutine although it awaits nothing, so the results can be checked right after SubmitFlow
    // without pumping.
    email->ShowPopup(
        [&](QString address, PopupChangeEmail::Done done) -> Task {
            asked = address == "me@example.org";
            done(true);
            co_return;
        },
        false);
    EXPECT_TRUE(email->view.frame.scrim->isHidden());
    email->view.EmailInput.input->SetText("me@example.org");
    email->SubmitFlow();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(email->IsOpen());
    EXPECT_TRUE(email->view.EmailInput.input->Text().isEmpty());
}
