// The own-profile page and its password popup against the demo account routes: the fill from
// the cached profile, the ordered checks, what is sent and what the cached profile takes.
#include "admin/account/PopupChangePassword.h"
#include "admin/account/UpdateUserInfo.h"
#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupChangeEmail.h"
#include "tests/admin/account/AccountFixture.h"

using MemberFormItems::ChooseEntry;
using MemberFormItems::ChosenEntry;
using Json = nlohmann::ordered_json;

namespace {
// The call runner's general text. A profile save without a reply must show
// DataEditManager::ProfileErrorText instead, while a password change shows this one.
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");

class UpdateUserInfoTest : public AccountFixture {
protected:
    // Showing the host and settling gives the page its fill from the cached profile, so each test
    // starts with the demo user's values already in the fields.
    void SetUp() override
    {
        AccountFixture::SetUp();
        host = new QWidget(window);
        host->resize(1200, 860);
        page = UpdateUserInfoView::Create(host, window);
        host->show();
        Settle();
    }
    const UpdateUserInfoView& v() const { return page->view; }
    const PopupChangePasswordView& p() const { return page->PasswordPopup->view; }
    // Takes a calendar month and day and turns them into entries counted from zero: 2, 29 selects
    // entries 1 and 28. The year is set by its raw position in the option list, where the
    // placeholder holds position 0, so nothing is subtracted. The year must be in the list, as
    // indexOf gives -1 otherwise.
    void ChooseDate(int month, int day, const QString& year)
    {
        ChooseEntry(v().DOBMonthDropdown.dropdown, month - 1);
        ChooseEntry(v().DOBDayDropdown.dropdown, day - 1);
        v().DOBYearDropdown.dropdown->SetValue(int(Texts(v().DOBYearDropdown.dropdown).indexOf(year)));
    }
    // Entry 1 is the gender sent as F. The cached gender matches no code, so a save would be
    // refused without this choice.
    void FillValid()
    {
        ChooseEntry(v().GenderInput.dropdown, 1);
        ChooseDate(2, 29, "1996");
    }
    static QStringList Texts(const ::Dropdown* dropdown)  // the placeholder leads
    {
        QStringList texts;
        for (const auto& option : dropdown->Options()) texts << option.text;
        return texts;
    }
    // Validation marks a field by overriding its outline colour, so the override stands for the
    // error mark in these tests.
    bool Pinned(const CustomOutline* outline) const { return outline->IsColorOverriden(); }
    void TypePasswords(const QString& current, const QString& next, const QString& confirmation)
    {
        p().CurrentPasswordInput.input->SetText(current);
        p().NewPasswordInput.input->SetText(next);
        p().NewPasswordConfirmInput.input->SetText(confirmation);
    }

    // The window owns the host and may delete it first; a QPointer turns null then instead of
    // dangling.
    QPointer<QWidget> host;
    UpdateUserInfo* page = nullptr;
};
}

TEST_F(UpdateUserInfoTest, TheFillShowsTheCachedProfile)
{
    EXPECT_EQ(v().TitleWelcomeUsername->Text(), "Welcome, Jordan");
    EXPECT_EQ(v().FirstnameInput.input->Text(), "Jordan");
    EXPECT_EQ(v().EmailInput->Text(), "jordan.lee@home.org");
    EXPECT_EQ(v().UserIDInput->Text(), "usr-3001");
    // Gender "X" is none of the codes: the placeholder shows.
    EXPECT_EQ(ChosenEntry(v().GenderInput.dropdown), -1);
    EXPECT_EQ(v().GenderInput.dropdown->CaptionText(), "Select your gender");
    EXPECT_EQ(v().PurposeInput.dropdown->CaptionText(), "Wellness");
    EXPECT_EQ(v().DOBMonthDropdown.dropdown->CaptionText(), "November");
    EXPECT_EQ(v().DOBDayDropdown.dropdown->CaptionText(), "3");
    EXPECT_EQ(v().DOBYearDropdown.dropdown->CaptionText(), "1984");
    const QStringList years = Texts(v().DOBYearDropdown.dropdown);
    // Position 0 is the placeholder, so the newest selectable year sits at 1. It is worked out
    // from today's date to keep the test valid in later years.
    EXPECT_EQ(years[1], QString::number(QDate::currentDate().year() - 5));
    EXPECT_EQ(years.last(), "1900");
    EXPECT_TRUE(v().emailRow->isVisibleTo(host));
    EXPECT_TRUE(v().EmailPreferenceSection->isVisibleTo(host));
}

TEST_F(UpdateUserInfoTest, AnUnknownGenderAsksForOneOnSaveAndNothingIsSent)
{
    // A valid date leaves the gender as the one problem, so the single toast and the unmarked
    // month picker can be checked.
    ChooseDate(2, 29, "1996");
    v().saveButton->Press();
    EXPECT_EQ(ToastTexts(), QStringList{"Please select a gender"});
    EXPECT_TRUE(Pinned(v().GenderInput.outline));
    EXPECT_FALSE(Pinned(v().DOBMonthDropdown.outline));
    Settle();
    EXPECT_TRUE(Sent("Account/PutUserInfo").empty());
}

TEST_F(UpdateUserInfoTest, ADayTheMonthLacksIsRefusedWithAllThreePickersMarked)
{
    FillValid();
    // Replaces the valid date just set by FillValid with 31 April, a day each picker offers but
    // the month does not have.
    ChooseDate(4, 31, "1995");
    // A name of blanks counts as missing. Together with the bad date it shows that the checks go
    // on after the first problem and report in field order.
    v().FirstnameInput.input->SetText("  ");
    page->SubmitUpdateProfile();
    EXPECT_EQ(ToastTexts(), (QStringList{"Please enter your first name", "Please enter a valid birth date"}));
    // The combination is wrong, not one particular picker, so month, day and year are marked
    // together.
    for (const MemberListView* l : {&v().DOBMonthDropdown, &v().DOBDayDropdown, &v().DOBYearDropdown})
        EXPECT_TRUE(Pinned(l->outline));
    EXPECT_TRUE(Pinned(v().FirstnameInput.outline));
    Settle();
    EXPECT_TRUE(Sent("Account/PutUserInfo").empty());
}

TEST_F(UpdateUserInfoTest, ASavedProfileIsSentAsTypedAndTheCacheFollowsTheAcceptance)
{
    FillValid();
    v().FirstnameInput.input->SetText("  Jo ");
    page->SubmitUpdateProfile();
    // The save button is locked from the submission until the answer has been handled, which also
    // gives the wait below its signal.
    EXPECT_FALSE(v().saveButton->IsInteractable());
    ASSERT_TRUE(Pump([&] { return v().saveButton->IsInteractable(); }));
    const auto sent = Sent("Account/PutUserInfo");
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the raw text pins the order of the keys as well as their values. Email goes out
    // empty because this save does not change it, and the date has no time part.
    EXPECT_EQ(sent[0].body, R"({"Email":"","Gender":"F","DOB":"1996-02-29","Purpose":"Wellness","FirstName":"  Jo ","LastName":"Lee"})");
    EXPECT_EQ(ToastTexts(), QStringList{"Profile information updated successfully"});
    // The greeting trims the name, whereas the request and the cache keep the blanks as typed.
    EXPECT_EQ(v().TitleWelcomeUsername->Text(), "Welcome, Jo");
    EXPECT_EQ(Me().sFirstName, "  Jo ");
    EXPECT_EQ(Me().DOB, "1996-02-29");
    EXPECT_EQ(Me().Gender, "F");
    EXPECT_EQ(Me().sEmail, "jordan.lee@home.org");  // the empty address changed nothing
    EXPECT_EQ(ServedProfile()["sFirstName"], "  Jo ");
    EXPECT_EQ(ServedProfile()["sEmail"], "jordan.lee@home.org");
}

TEST_F(UpdateUserInfoTest, RefusedAndFailedSavesLeaveTheCacheAlone)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList toasts;
    } cases[] = {
        {"a refusal shows the service's message",
         [this] {
             Reply("PUT", "Account/PutUserInfo", R"({"Data":"","Result":"Fail","Message":"The profile is locked."})");
         },
         {"The profile is locked."}},
        {"no reply: the profile's own text, not the runner's",
         [this] { service.SetNextFault(RouteKey::Exact("PUT", ApiPath("Account/PutUserInfo")), Fault::Drop()); },
         {DataEditManager::ProfileErrorText}},
    };
    // Both cases share one page, so FillValid runs again each time and the cached values are
    // checked after each failure.
    for (const Case& c : cases) {
        toasts.clear();
        c.arrange();
        FillValid();
        page->SubmitUpdateProfile();
        // Waits for the toast, which both a refusal and a dropped reply must produce.
        ASSERT_TRUE(Pump([&] { return !toasts.empty(); })) << c.name;
        Settle();
        EXPECT_EQ(ToastTexts(), c.toasts) << c.name;
        EXPECT_TRUE(v().saveButton->IsInteractable()) << c.name;
        EXPECT_EQ(Me().Gender, "X") << c.name;
        // The cached date still has its time part, the form it was loaded in. A save taken over by
        // mistake would have left 1996-02-29 here.
        EXPECT_EQ(Me().DOB, "1984-11-03T00:00:00") << c.name;
    }
}

TEST_F(UpdateUserInfoTest, PasswordChecksToastEachProblemAndSendNothing)
{
    struct Case {
        const char* name;
        QString current, next, confirmation;
        QStringList toasts;
    } cases[] = {
        {"current and confirmation empty", "", "Abcdefg1", "",
         {"Please enter your current password", "Please confirm your new password"}},
        {"the confirmation differs", "x", "Abcdefg1", "Abcdefg2", {"Passwords do not match"}},
        {"the same password three times", "Passw0rd!", "Passw0rd!", "Passw0rd!",
         {"Please enter a different password than your current one."}},
    };
    for (const Case& c : cases) {
        toasts.clear();
        // A refused check leaves the popup open, so from the second case on this call shows a
        // popup that is already open.
        page->PasswordPopup->ShowPopup();
        TypePasswords(c.current, c.next, c.confirmation);
        page->PasswordPopup->SubmitFlow();
        EXPECT_EQ(ToastTexts(), c.toasts) << c.name;
        EXPECT_TRUE(page->PasswordPopup->IsOpen()) << c.name;
        EXPECT_TRUE(page->PasswordPopup->SubmitButton->IsInteractable()) << c.name;
    }
    // Read after the loop, so these marks belong to the last case, where the new password equals
    // the current one and both of its fields are at fault.
    EXPECT_TRUE(Pinned(p().NewPasswordInput.outline));
    EXPECT_TRUE(Pinned(p().NewPasswordConfirmInput.outline));
    Settle();
    EXPECT_TRUE(Sent("Account/updatepassword").empty());
}

TEST_F(UpdateUserInfoTest, APasswordChangeSaysWhatHappened)
{
    struct Case {
        const char* name;
        QString current;
        std::function<void()> arrange;
        QStringList toasts;
        bool closed;
    } cases[] = {
        {"a wrong current password is refused", "not-it", [] {}, {"Your current password does not match"}, false},
        // Mended: without a reply the current password was never compared; the runner's toast says why.
        {"no reply: the runner's toast only", "family-demo",
         [this] { service.SetNextFault(RouteKey::Exact("PUT", ApiPath("Account/updatepassword")), Fault::Drop()); },
         {kOops}, false},
        {"the right current password changes it", "family-demo", [] {}, {"Password changed successfully"}, true},
    };
    // The successful change comes last: the dropped request before it gives the same current
    // password, and the checks after the loop read the newest request and the fields as the
    // success left them.
    for (const Case& c : cases) {
        toasts.clear();
        c.arrange();
        page->PasswordPopup->ShowPopup();
        TypePasswords(c.current, "Abcdefg1", "Abcdefg1");
        page->PasswordPopup->SubmitFlow();
        // Works for each outcome, since the button becomes usable again whether the popup closes
        // or stays open.
        ASSERT_TRUE(Pump([&] { return page->PasswordPopup->SubmitButton->IsInteractable(); })) << c.name;
        Settle();
        EXPECT_EQ(ToastTexts(), c.toasts) << c.name;
        EXPECT_EQ(page->PasswordPopup->IsOpen(), !c.closed) << c.name;
        // The field is marked just when the service has really compared the password and refused
        // it. After a dropped reply the mark would blame the user for a failed connection.
        EXPECT_EQ(Pinned(p().CurrentPasswordInput.outline), c.toasts == QStringList{"Your current password does not match"})
            << c.name;
    }
    const auto sent = Sent("Account/updatepassword");
    // Three submissions, three logged requests: the one whose reply was dropped still reached the
    // service and counts.
    ASSERT_EQ(sent.size(), 3u);
    const Json last = Json::parse(sent.back().body);
    // Both passwords travel as digests, not as typed. The body is parsed here, so the order of its
    // keys does not matter.
    EXPECT_EQ(last["Password"], DemoService::Digest("Abcdefg1"));
    EXPECT_EQ(last["OldPassword"], DemoService::Digest("family-demo"));
    EXPECT_EQ(last["CheckCurrentPassword"], true);
    EXPECT_TRUE(p().CurrentPasswordInput.input->Text().isEmpty());  // reset after the success
}

TEST_F(UpdateUserInfoTest, AnEmailChangeChecksTheAddressAndKeepsTheStoredGender)
{
    // SubmitUpdateEmail takes the address from NewEmailInput, so the test lends the page a field
    // of its own. The outline needs its edges created before it can show a mark.
    InputField newEmail(window);
    auto* outline = Engine::AddComponent<CustomOutline>(&newEmail);
    outline->CreateEdges(&newEmail);
    page->NewEmailInput = &newEmail;
    std::vector<bool> answers;
    // Toasts are cleared for each submission but the answers pile up, which is why the waits below
    // look for a size of 3 and then 4.
    const auto submit = [&](const QString& typed) {
        toasts.clear();
        newEmail.SetText(typed);
        page->SubmitUpdateEmail([&](bool ok) { answers.push_back(ok); });
    };
    submit(" new@home.org ");
    // Differs from the current address in case alone, so it does not count as new. The toast
    // checked below belongs to this submission, because submit cleared the earlier one.
    submit("JORDAN.LEE@home.org");
    // No events are pumped before this line: a local refusal has to answer through the callback
    // before SubmitUpdateEmail returns.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a new email"});
    EXPECT_TRUE(outline->IsColorOverriden());
    Settle();
    EXPECT_TRUE(Sent("Account/PutUserInfo").empty());

    submit("jo.lee@home.org");
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    EXPECT_TRUE(answers.back());
    EXPECT_EQ(ToastTexts(), QStringList{"Email changed successfully"});
    const Json body = Json::parse(Sent("Account/PutUserInfo").at(0).body);
    EXPECT_EQ(body["Email"], "jo.lee@home.org");
    // The gender goes out empty in an email change, and the cached X has to survive the accepted
    // reply.
    EXPECT_EQ(body["Gender"], "");
    EXPECT_EQ(Me().sEmail, "jo.lee@home.org");
    EXPECT_EQ(Me().Gender, "X");
    EXPECT_EQ(v().EmailInput->Text(), "jo.lee@home.org");
    EXPECT_TRUE(newEmail.Text().isEmpty());

    Reply("PUT", "Account/PutUserInfo", R"({"Data":"","Result":"Fail","Message":"This email is already in use."})");
    submit("taken@home.org");
    ASSERT_TRUE(Pump([&] { return answers.size() == 4; }));
    EXPECT_FALSE(answers.back());
    EXPECT_EQ(ToastTexts(), QStringList{"This email is already in use."});
    // After the refusal the cache keeps the address from the accepted change before it, not the
    // one the profile started with.
    EXPECT_EQ(Me().sEmail, "jo.lee@home.org");
}

TEST_F(UpdateUserInfoTest, AChosenPictureThatCannotBeKeptLeavesTheFrameAsItWas)
{
    // The picture is compared pixel by pixel, so the state before the attempt has to be captured
    // first.
    const QImage before = v().ProfilePicture->Image->grab().toImage();
    // Raises the selection event directly, as if a file had been picked, which keeps a file dialog
    // out of the test.
    v().ProfilePicture->OnImageSelected.Invoke(QStringLiteral("/tmp/none.png"), QByteArray("png"));
    ASSERT_TRUE(Pump([&] { return !toasts.empty(); }));
    EXPECT_EQ(ToastTexts(), QStringList{DataEditManager::UserPictureUnavailableText});
    // Lets a late repaint happen before the second capture, so a picture swapped after the toast
    // would be noticed.
    Settle();
    EXPECT_EQ(v().ProfilePicture->Image->grab().toImage(), before);
}

TEST_F(UpdateUserInfoTest, OfflineHidesTheEmailRowAndPreferences)
{
    data->UseConfigType = DataManager::ConfigType::Offline;
    // Changing the configuration alone does not touch a page that is already filled; the reset is
    // what applies it to the rows.
    page->ResetDefaultInput();
    EXPECT_FALSE(v().emailRow->isVisibleTo(host));
    EXPECT_FALSE(v().EmailPreferenceSection->isVisibleTo(host));
}

TEST_F(UpdateUserInfoTest, TheChangeEmailButtonOpensTheEmailPopupWithoutAFade)
{
    PopupChangeEmail* email = page->EmailPopup;
    ASSERT_NE(email, nullptr);
    v().changeEmailButton->Press();
    ASSERT_TRUE(email->IsOpen());
    // The popup opens without its darkening layer, which is the missing fade in the test's name.
    EXPECT_FALSE(email->view.frame.scrim->isVisibleTo(window));

    email->view.EmailInput.input->SetText("Jordan.Lee@home.org ");
    email->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a valid email"});  // the pattern sees the blank
    EXPECT_TRUE(email->view.EmailInput.outline->IsColorOverriden());
    EXPECT_TRUE(email->IsOpen());
    // A local refusal must leave the button usable, because no reply will come to unlock it.
    EXPECT_TRUE(email->SubmitButton->IsInteractable());

    toasts.clear();
    email->view.EmailInput.input->SetText("jo.lee@home.org");
    email->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !email->IsOpen(); }));
    EXPECT_EQ(ToastTexts(), QStringList{"Email changed successfully"});
    EXPECT_EQ(Me().sEmail, "jo.lee@home.org");
    // The new address must reach the page's own field as well as the cache, without the page being
    // opened again.
    EXPECT_EQ(v().EmailInput->Text(), "jo.lee@home.org");
}
