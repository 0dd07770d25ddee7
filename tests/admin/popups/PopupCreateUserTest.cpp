// The add-user popup against the demo service over HTTP: what one bad form shows and keeps
// back, the bodies the service gets, the login information, and failed calls.
#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateUser.h"
#include "core/net/APIUtils.h"
#include "tests/admin/popups/MemberPopupsFixture.h"
#include "ui/ValidationUtils.h"
#include "ui/theme/ThemePalette.h"

#include "admin/popups/DimVeil.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>

namespace {
using WireJson = nlohmann::json;

// Takes the add-user popup from opening to reply and compares the toasts, the request bodies and
// what the form still shows. The fields unlock once the choices of payer, user type, method and
// status are answered; a member who pays for themselves needs only the first. Submit runs the
// checks, and if they pass the confirmation opens and nothing is sent until Agree. A creation then
// ends with a panel of login details over the form, an invitation with the popup closed, and a
// failed call with the form kept.
class PopupCreateUserTest : public MemberPopupsFixture {
protected:
    void SetUp() override
    {
        MemberPopupsFixture::SetUp();
        popup = PopupCreateUserView::Create(layer);
        popup->Confirm = confirm;
        popup->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    void Open()
    {
        popup->ShowPopup();
        Settle();
    }
    const PopupCreateUserView& v() const { return popup->view; }
    static void Choose(Toggle* toggle) { toggle->SetIsOn(true); }
    // Presses SUBMIT as the user would: the buttons go off until the popup is done.
    void Submit()
    {
        popup->SubmitFlow();
        Settle();
    }
    // True only for an outline forced to the error colour; an override in some other colour does
    // not count as a mark.
    bool Pinned(const CustomOutline* outline) const
    {
        return outline->IsColorOverriden() && outline->Color() == Palette::FieldError();
    }
    // No request gives a null value and a malformed body a discarded one, so reading the last body
    // does not throw on bad JSON.
    WireJson LastBody(const std::string& path) const
    {
        const auto sent = Sent(path);
        return sent.empty() ? WireJson() : WireJson::parse(sent.back().body, nullptr, false);
    }
    // Hex digest of the Latin-1 bytes. toHex writes lower case, which is the form the request body
    // is compared in.
    static QString Sha1(const QString& text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha1).toHex());
    }
    // Selects index 0, 1, 2 and so on until the caption matches, so the options passed on the way
    // are chosen for a moment too. It looks at 20 indices at most; an option further down counts
    // as missing. ADD_FAILURE marks the test as failed but lets it go on.
    void SelectOption(::Dropdown* dropdown, const QString& text)
    {
        for (int i = 0; i < 20; ++i) {
            dropdown->SetValue(i);
            if (dropdown->CaptionText() == text) return;
        }
        ADD_FAILURE() << "no option " << text.toStdString();
    }

    PopupCreateUser* popup = nullptr;
    std::vector<int> refetched;
};
}

TEST_F(PopupCreateUserTest, OpeningFillsTheListsWithTheirDefaults)
{
    Open();
    EXPECT_FALSE(v().BillingRow->isHidden()) << "the organisation has a referral id";
    EXPECT_EQ(v().FirstHeading->Text(), "Add a user to your organization by completing the form below.");
    EXPECT_EQ(v().Group.dropdown->CaptionText(), "Morning Group");
    EXPECT_EQ(v().Trainer.dropdown->CaptionText(), "Olivia Chen") << "the signed-in trainer";
    EXPECT_EQ(v().Program.dropdown->_label->Text(), "Foundations");
    EXPECT_EQ(v().Program.dropdown->SelectedIndex, 1) << "by title: Baseline, Foundations";
    ASSERT_EQ(popup->OrderedTrainers().size(), 2u) << "inactive trainers are left out";
    // This is the trainer at index 1, the entry that the baseline creation picks and whose id it
    // expects in the body.
    EXPECT_EQ(popup->OrderedTrainers()[1].Instance, "usr-2002");
    EXPECT_EQ(v().UserTypeExternal->Text(), "External User");
    EXPECT_TRUE(DimVeil::On(v().InputGroup)->IsDimmed()) << "dimmed until the choices are answered";
    EXPECT_FALSE(v().Email.input->isEnabled());

    // Typed values and choices of one opening leave no trace in the next.
    Choose(v().BillingOrganization);
    Choose(v().UserTypeFull);
    Type(v().FirstName.input, "Kim");
    popup->CancelFlow(true);
    Open();
    EXPECT_EQ(v().FirstName.input->Text(), "");
    EXPECT_TRUE(DimVeil::On(v().InputGroup)->IsDimmed());
    EXPECT_FALSE(v().BillingOrganization->IsOn());
    EXPECT_FALSE(v().UserTypeFull->IsOn());
}

TEST_F(PopupCreateUserTest, OneBadCreationShowsEveryProblemAndSendsNothing)
{
    Open();
    Choose(v().BillingOrganization);
    Choose(v().UserTypeFull);
    Choose(v().MethodCreate);
    Choose(v().StatusActive);
    // All four choices are answered by now, so the veil is gone and the inputs accept text.
    EXPECT_FALSE(DimVeil::On(v().InputGroup)->IsDimmed());
    EXPECT_TRUE(v().Email.input->isEnabled());
    // The first name is the one good value among the typed ones, there to show that a valid field
    // stays unmarked. The last name is only blanks, which counts as missing.
    Type(v().FirstName.input, "Noor");
    Type(v().LastName.input, "  ");
    Type(v().Password.input, "short1");
    Type(v().Email.input, "kim@");
    // Entry -1 takes away the preselected trainer. Without it the signed-in trainer would stay
    // chosen and this check would pass.
    MemberFormItems::ChooseEntry(v().Trainer.dropdown, -1);
    Submit();

    // The problems are gathered in one pass, in the order of this list. Group and program are not
    // in it because the opening gave them defaults.
    EXPECT_EQ(ToastTexts(), (QStringList{"Please enter user's last name", CreateUserForm::PasswordRuleText,
                                         "Please enter a valid email", "Please select a trainer"}));
    EXPECT_TRUE(Pinned(v().LastName.outline));
    EXPECT_TRUE(Pinned(v().Password.outline));
    EXPECT_TRUE(Pinned(v().Email.outline));
    EXPECT_TRUE(Pinned(v().Trainer.outline));
    EXPECT_FALSE(Pinned(v().FirstName.outline));
    // The confirmation stands between the checks and the request, so a form that fails never gets
    // as far as asking.
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(Sent("admin/CreateUser").empty());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable()) << "the buttons come back";
    // The next opening clears the marks.
    popup->CancelFlow(true);
    Open();
    EXPECT_FALSE(Pinned(v().LastName.outline));
}

TEST_F(PopupCreateUserTest, ABaselineCreationSendsItsOwnValuesAndShowsTheLoginInformation)
{
    Open();
    Choose(v().BillingOrganization);
    Choose(v().UserTypeBaseline);
    Choose(v().MethodCreate);
    Choose(v().StatusActive);
    // No address is typed: a creation does without one, though an address that is given must be
    // well formed.
    Type(v().FirstName.input, "Noor");
    Type(v().LastName.input, "Haddad");
    Type(v().Password.input, "Trainer#2024");
    // The options are picked by their text, and the body below carries them as the numbers 5 and
    // 10.
    SelectOption(v().TargetDropdown, "5");
    SelectOption(v().DurationDropdown, "10");
    MemberFormItems::ChooseEntry(v().Trainer.dropdown, 1);  // Sam Okafor
    Submit();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(),
              "Please note that one user will be added to your billing and you must send them their login information "
              "and link to download the application.");
    Agree();
    // The recorded request only proves that the call went out. The panel in the next wait shows
    // that the reply has been handled as well.
    ASSERT_TRUE(Pump([&] { return !Sent("admin/CreateUser").empty() && v().LoaderManualInput->isHidden(); }));
    ASSERT_TRUE(Pump([&] { return !v().CredientialsPopup->isHidden(); }));

    const WireJson body = LastBody("admin/CreateUser");
    // The body carries a digest while the panel shows the password as typed. The digest is written
    // out here and not taken from Sha1, so this check does not rest on the helper.
    EXPECT_EQ(body["Password"], "96f16e57ec97cdc7e3bf10d42f97757909f4964d");
    EXPECT_EQ(body["Target"], 5);
    // A value out of range is replaced by 1.0 and not moved to the nearest bound, which would have
    // given 0.5.
    EXPECT_DOUBLE_EQ(body["Treshold"].get<double>(), 1.0) << "0.4 lies outside 0.5 to 5.0";
    EXPECT_EQ(body["TrialDuration"], 10);
    EXPECT_EQ(body["UserPackage"], "3d_baseline");
    // Active goes out as 0; the inactive invitation in the next test sends 1.
    EXPECT_EQ(body["CurStatus"], 0);
    // The id of the trainer chosen in the list, not that of the signed-in one who was preselected.
    EXPECT_EQ(body["InvitedUserId"], "usr-2002");
    EXPECT_EQ(body["Role"], "END_USER");
    // Group and program were not touched in this test, so these ids come from the defaults set on
    // opening.
    EXPECT_EQ(body["GroupId"], "grp-morning");
    EXPECT_EQ(body["ProgramId"], "vxp-foundations");
    EXPECT_EQ(body["IsAbleToAddEndusers"], false);
    EXPECT_EQ(body["IsAbleToDoOpenTraining"], true) << "an advanced administrator's default";

    EXPECT_EQ(v().CredUserId->Text(), "nb-301");
    EXPECT_EQ(v().CredPassword->Text(), "Trainer#2024");
    EXPECT_EQ(v().CredDownloadLink->Text(), DemoMemberWrites::DownloadUrl);
    EXPECT_TRUE(ToastTexts().contains("User was added successfully"));
    EXPECT_EQ(refetched, std::vector<int>{MemberTablesRefetch::All});
    EXPECT_TRUE(popup->IsOpen()) << "the panel stays over the form";
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());

    // The hand-over text, lines ended by CR LF.
    v().CredUserId->SetText("nb-301");
    v().CredDownloadLink->SetText("https://dl.example/app");
    // The text is built from what the panel shows at this moment, so the replaced link is the one
    // copied. No line break follows the last line.
    popup->CopyCredentials();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "User ID: nb-301\r\nPassword: Trainer#2024\r\nDownload Link: https://dl.example/app");
    EXPECT_EQ(ToastTexts().back(), "The login information has been copied to your clipboard");
}

TEST_F(PopupCreateUserTest, AnInactiveExternalInvitationTakesTheOrganisationsDefaults)
{
    Open();
    Choose(v().BillingOrganization);
    Choose(v().UserTypeExternal);
    Choose(v().MethodInvite);
    Choose(v().StatusInactive);
    Type(v().Email.input, "kim@example.org");
    Submit();
    ASSERT_TRUE(confirm->IsOpen());
    Agree();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const WireJson body = LastBody("admin/InviteUser");
    // Neither the target nor the duration was chosen in the form. A duration of 0 is not passed on
    // as it stands; 6 takes its place.
    EXPECT_EQ(body["Target"], 3);
    EXPECT_EQ(body["TrialDuration"], 6) << "the organisation's duration is 0";
    EXPECT_EQ(body["IsExternal"], true);
    EXPECT_EQ(body["CurStatus"], 1);
    EXPECT_EQ(body["UserPackage"], "");
    EXPECT_EQ(body["regUrl"], "https://app.example.org/activate-account");
    EXPECT_EQ(body["loginUrl"], "https://app.example.org/");
    EXPECT_EQ(body["Email"], "kim@example.org");
    EXPECT_TRUE(ToastTexts().contains("User was added successfully"));
    // This run asks for the Users table alone, whereas the active creation above asks for all of
    // them.
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Users)});

    // The same address again: the service's refusal, the form kept.
    Open();
    Choose(v().BillingOrganization);
    Choose(v().UserTypeFull);
    Choose(v().MethodInvite);
    Choose(v().StatusActive);
    Type(v().Email.input, "kim@example.org");
    Submit();
    Agree();
    // Both parts are needed: the second request may be recorded before its reply is handled, and
    // only the returned button shows that the popup is done with it.
    ASSERT_TRUE(Pump([&] { return Sent("admin/InviteUser").size() == 2 && popup->SubmitButton->IsInteractable(); }));
    EXPECT_EQ(ToastTexts().back(), "The address kim@example.org is already in use.");
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(v().Email.input->Text(), "kim@example.org");
}

TEST_F(PopupCreateUserTest, ASelfPayingMemberIsInvitedByAddressAlone)
{
    Open();
    Choose(v().BillingUser);
    // With the user paying, the type and trainer rows disappear and the address is all that
    // remains to be filled in before SUBMIT.
    EXPECT_TRUE(v().UserTypeRow->isHidden());
    EXPECT_TRUE(v().Trainer.row->isHidden());
    EXPECT_FALSE(v().Email.row->isHidden());
    Type(v().Email.input, "lou.o-1@example.org");
    Submit();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "Please note that the user will pay for their own license upon sign up.");
    Agree();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Sent("admin/InviteB2B2CUser");
    ASSERT_EQ(sent.size(), 1u);
    // The address travels in the query and not in a body. The @ becomes %40, while the dots and
    // the hyphen stay, since URLs allow them unescaped.
    EXPECT_EQ(sent[0].rawQuery, "email=lou.o-1%40example.org");
    EXPECT_TRUE(ToastTexts().contains("User was invited successfully"));
}

TEST_F(PopupCreateUserTest, ALocalFullMemberGetsAPasswordOfItsOwn)
{
    OrgInfoData org = Organization();
    // The flag has to be in place before Open, as the wording of the type choice depends on it.
    org.OrgDetails->IsLocal = true;
    SetOrganization(org);
    Open();
    EXPECT_EQ(v().UserTypeExternal->Text(), "Remote User");
    EXPECT_EQ(v().UserTypeExternalTooltip->Text, "The user will be able to log in at any time from anywhere.");
    Choose(v().BillingOrganization);
    // Invite is chosen before Full, so the later choice has to move the method over to Create and
    // lock Invite.
    Choose(v().MethodInvite);
    Choose(v().UserTypeFull);
    EXPECT_TRUE(v().MethodCreate->IsOn()) << "invitations are not offered for local full members";
    EXPECT_FALSE(v().MethodInvite->IsInteractable());
    // There is no password to type: the popup makes one itself, and the panel is where it can be
    // read.
    EXPECT_TRUE(v().Password.row->isHidden());
    Choose(v().StatusActive);
    Type(v().FirstName.input, "Ada");
    Type(v().LastName.input, "Park");
    Submit();
    Agree();
    ASSERT_TRUE(Pump([&] { return !v().CredientialsPopup->isHidden(); }));
    const QString shown = v().CredPassword->Text();
    // The generated password has to satisfy the same rule as a typed one.
    EXPECT_TRUE(ValidationUtils::ValidatePassword(shown)) << shown.toStdString();
    // The digest of the shown text equals the one sent, so the password handed to the member is
    // the one the service received.
    EXPECT_EQ(LastBody("admin/CreateUser")["Password"], Sha1(shown).toStdString());

    // The next member gets another one.
    Open();
    Choose(v().BillingOrganization);
    // Full settles the method by itself this time: Create is not chosen here, and the submission
    // still reaches CreateUser.
    Choose(v().UserTypeFull);
    Choose(v().StatusActive);
    Type(v().FirstName.input, "Bo");
    Type(v().LastName.input, "Lind");
    Submit();
    Agree();
    // The count of two keeps the wait from ending on the first member's request.
    ASSERT_TRUE(Pump([&] { return Sent("admin/CreateUser").size() == 2 && !v().CredientialsPopup->isHidden(); }));
    EXPECT_NE(v().CredPassword->Text(), shown);
}

TEST_F(PopupCreateUserTest, ProgramsAreGroupedByKindAndTheChosenOneIsSent)
{
    OrgInfoData org = Organization();
    // Two of the four kinds, vision and custom, are neither core nor baseline and have to share
    // the last section.
    org.OrgPrograms = std::vector<OrgInfoProgram>{{"vxp-foundations", "Foundations", "core"},
                                                  {"vxp-base", "Baseline", "baseline"},
                                                  {"vxp-eyes", "Eye tracking", "vision"},
                                                  {"vxp-team", "Team pre-season", "custom"}};
    SetOrganization(org);
    Open();
    DropdownCategory* programs = v().Program.dropdown;
    // Collects the item names in display order, so a comparison covers the order as well as the
    // content.
    const auto titles = [](const DropdownCategorySection* section) {
        QStringList out;
        for (const DropdownSelectItem& item : section->Items) out << item.Name;
        return out;
    };
    ASSERT_EQ(programs->_sections.size(), 3u);
    EXPECT_EQ(titles(programs->_sections[0]), QStringList{"Foundations"});
    EXPECT_EQ(titles(programs->_sections[1]), QStringList{"Baseline"});
    EXPECT_EQ(titles(programs->_sections[2]), (QStringList{"Eye tracking", "Team pre-season"}))
        << "every other kind under the last heading, none left out";
    EXPECT_EQ(programs->_label->Text(), "Foundations") << "the organisation's default";

    Choose(v().BillingOrganization);
    Choose(v().UserTypeFull);
    Choose(v().MethodInvite);
    Choose(v().StatusActive);
    Type(v().Email.input, "kim@example.org");
    // The list is opened and its last section expanded before the rows are read. The assertion on
    // their number stops the test before an index past the end could be used.
    programs->_toggleButton->Press();
    programs->_sections[2]->Expand();
    Settle(12);
    ASSERT_GE(programs->_sections[2]->Rows().size(), 2u);
    // Row 1 is the second of the section, after "Eye tracking".
    programs->_sections[2]->Rows()[1]->SelectButton->Press();
    EXPECT_EQ(programs->_label->Text(), "Team pre-season");
    Submit();
    Agree();
    ASSERT_TRUE(Pump([&] { return !Sent("admin/InviteUser").empty(); }));
    // The body carries the program's id, not the title shown in the list.
    EXPECT_EQ(LastBody("admin/InviteUser")["ProgramId"], "vxp-team");
}

TEST_F(PopupCreateUserTest, WithoutListsTheChecksRefuseAndNothingIsLookedUp)
{
    OrgInfoData org = Organization();
    // Groups and trainers are empty lists, the programs are missing altogether. With nothing to
    // preselect, the dropdowns show their prompts.
    org.OrgGroups.clear();
    org.OrgAdmins.clear();
    org.OrgPrograms.reset();
    SetOrganization(org);
    Open();
    EXPECT_EQ(v().Group.dropdown->CaptionText(), "Select a group");
    EXPECT_EQ(v().Trainer.dropdown->CaptionText(), "Select a trainer");
    Choose(v().BillingOrganization);
    Choose(v().UserTypeExternal);
    Choose(v().MethodInvite);
    Choose(v().StatusActive);
    Type(v().Email.input, "kim@example.org");
    Submit();
    // All the missing choices are reported at once, in the order program, group, trainer. The
    // address is valid and adds nothing.
    EXPECT_EQ(ToastTexts(),
              (QStringList{"Please select a program", "Please select a group", "Please select a trainer"}));
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(Sent("admin/InviteUser").empty());
}

TEST_F(PopupCreateUserTest, FailedCallsKeepTheFormAndGiveTheButtonsBack)
{
    // Fills everything but the method, which each caller picks, so the same form serves the
    // creation and the invitation.
    const auto fill = [this] {
        Open();
        Choose(v().BillingOrganization);
        Choose(v().UserTypeFull);
        Choose(v().StatusActive);
        Type(v().FirstName.input, "Noor");
        Type(v().LastName.input, "Haddad");
        Type(v().Password.input, "Trainer#2024");
    };
    // A dropped connection: the transport's text, the form as it was.
    fill();
    Choose(v().MethodCreate);
    // The fault is set before Submit so that it is waiting when Agree releases the request.
    service.SetNextFault(RouteKey::Exact("POST", ApiPath("admin/CreateUser")), Fault::Drop());
    Submit();
    Agree();
    ASSERT_TRUE(Pump([&] { return popup->SubmitButton->IsInteractable() && v().LoaderManualInput->isHidden(); }));
    ASSERT_FALSE(toasts.empty());
    // The exact words come from the transport, so the check asks only that there are some.
    EXPECT_FALSE(toasts.back().text.isEmpty());
    EXPECT_EQ(v().FirstName.input->Text(), "Noor");
    EXPECT_TRUE(v().CredientialsPopup->isHidden());
    EXPECT_TRUE(popup->IsOpen());

    // A refusal without a message says something all the same.
    service.SetJsonReply(RouteKey::Exact("POST", ApiPath("admin/CreateUser")),
                         R"({"Data":null,"Result":"Fail","Message":""})");
    // Nothing is typed again: the form kept from the dropped attempt is complete enough to be
    // submitted as it is.
    Submit();
    Agree();
    ASSERT_TRUE(Pump([&] { return Sent("admin/CreateUser").size() == 2 && popup->SubmitButton->IsInteractable(); }));
    // The toast is waited for separately, so the check does not depend on whether it comes before
    // or after the button returns.
    ASSERT_TRUE(Pump([&] { return ToastTexts().contains("Something went wrong"); }));

    // An invitation that gets no reply: the runner's toast, the busy line gone.
    fill();
    Choose(v().MethodInvite);
    Type(v().Email.input, "late@example.org");
    // This timeout is shared by the whole program. It is cut to 300 ms so that the unanswered
    // request ends soon, and the old value is kept to be put back.
    const int timeout = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 300;
    service.SetNextFault(RouteKey::Exact("POST", ApiPath("admin/InviteUser")), Fault::NoReply());
    toasts.clear();
    Submit();
    Agree();
    // Right after Agree the call is still pending, so the busy line has to be visible; otherwise
    // its absence later would prove nothing.
    EXPECT_FALSE(v().LoaderManualInput->isHidden());
    const bool ended = Pump([&] { return v().LoaderManualInput->isHidden() && popup->SubmitButton->IsInteractable(); });
    // The value is put back before the assertion on the result. A failed ASSERT_TRUE leaves the
    // test at once and would carry the short timeout into the tests that follow.
    APIUtils::DefaultTimeoutMs = timeout;
    ASSERT_TRUE(ended);
    // The list was emptied before Submit, so one entry means the popup adds no toast of its own to
    // the runner's.
    EXPECT_EQ(ToastTexts(), QStringList{"Oops, something went wrong. Please try again later."});
    EXPECT_TRUE(popup->IsOpen());
}
