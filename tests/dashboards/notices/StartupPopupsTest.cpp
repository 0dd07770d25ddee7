/*
 * Drives the two obligations a user can meet on the trainee dashboard, accepting the terms and
 * choosing a new password, against a fake service. Start puts the profile in place, loads the
 * scene and attaches the popup layer; the tests then press the popups' own buttons. Outcomes are
 * read from the toasts, the profile held in data, the service's request log, the active scene and
 * the layer's sorting order. A reply that differs from the fixture's must be set before the press
 * that asks for it.
 */
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/notices/CheckStartupPopups.h"
#include "dashboards/notices/PopupForceResetPassword.h"
#include "dashboards/notices/PopupTermsAndConditions.h"
#include "dashboards/notices/StartupPopupViews.h"
#include "tests/core/data/DataFixture.h"
#include "ui/hover/CustomOutline.h"

#include <QDir>

namespace {
// view and layer stay null until Start has run and are replaced by each later Start, so Terms and
// Reset may be called only after it.
class StartupPopupsTest : public DataFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below use its service.
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        // Emptied so that a test counts only its own requests.
        service.Log().Clear();
        // This variable belongs to the whole process, so TearDown removes it again. It is set
        // before Start, which brings up the data manager.
        qputenv("VXO_DEV_URL", QByteArray::fromStdString(service.BaseUrl()));
        // The line break matters: a test compares the shown terms with this text exactly.
        service.SetReply(RouteKey::Exact("GET", "/content/terms.txt"), FakeReply::Text("1. Be kind.\n2. Train often."));
        // Both saves succeed unless a test sets another reply for the same route, as the refusal
        // test does.
        Reply("PUT", "account/AcceptTerms", R"({"Data":"","Result":"Success","Message":""})");
        Reply("PUT", "Account/updatepassword", R"({"Data":"","Result":"Success","Message":""})");
    }
    void TearDown() override
    {
        qunsetenv("VXO_DEV_URL");
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
    // The pair holds accepted terms first and forced password change second. With nullopt
    // AllUserInfo is not touched, which stands for a user whose profile has not been loaded.
    void Start(DataManager::ConfigType environment, std::optional<std::pair<bool, bool>> profile)
    {
        DataManager::StartupSettings settings;
        settings.environment = environment;
        StartDataManager(settings);
        // Gives the test a session to lose: signing out is later recognised by this token being
        // empty.
        data->AccessToken = "token-1";
        if (profile) {
            UserInfo me;
            me.Instance = "u-1";
            me.bAcceptedTerms = profile->first;
            me.ForceChangePassword = profile->second;
            data->AllUserInfo = AllUserInfo{};
            data->AllUserInfo->Data = me;
        }
        // The order counts: the scene is loaded and stepped before its view is taken, and the
        // layer is looked up by name only after Attach. The closing frames let the popups settle,
        // since tests read their state as soon as Start returns.
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        Step();
        view = CurrentScene().View();
        view->resize(1280, 800);
        StartupPopupViews::Attach(view);
        layer = view->findChild<Canvas*>("StartupPopups");
        Step();
        Step();
    }
    // The lookup by name is repeated on each call, so a popup that appears later is found too.
    // Without the widget the result is null, which Open reads as closed.
    PopupTermsAndConditions* Terms() const
    {
        return view->findChild<QWidget*>("PopupTermsAndConditions")
                   ? Engine::GetComponent<PopupTermsAndConditions>(view->findChild<QWidget*>("PopupTermsAndConditions"))
                   : nullptr;
    }
    // Despite its name this only looks the popup up; it resets nothing.
    PopupForceResetPassword* Reset() const
    {
        return view->findChild<QWidget*>("PopupForceResetPassword")
                   ? Engine::GetComponent<PopupForceResetPassword>(view->findChild<QWidget*>("PopupForceResetPassword"))
                   : nullptr;
    }
    bool Open(PopupManager* popup) const { return popup && popup->IsOpen(); }

    QWidget* view = nullptr;
    Canvas* layer = nullptr;
};
}

// Runs one start for each combination of environment and profile, and checks which popup is open
// and where the layer sorts.
TEST_F(StartupPopupsTest, WhichObligationsShow)
{
    struct Row {
        const char* name;
        DataManager::ConfigType environment;
        std::optional<std::pair<bool, bool>> profile;  // accepted terms, must change password
        bool terms;
        bool password;
    };
    using C = DataManager::ConfigType;
    // When both obligations are due only the terms open, and the password has to wait. A missing
    // profile counts as terms not accepted but asks for no password. Offline the terms are
    // skipped, so the same profile goes straight to the password.
    const Row rows[] = {
        {"both done", C::Dev, std::pair{true, false}, false, false},
        {"password only", C::Dev, std::pair{true, true}, false, true},
        {"terms first", C::Dev, std::pair{false, true}, true, false},
        {"no profile", C::Dev, std::nullopt, true, false},
        {"offline: no terms", C::Offline, std::pair{false, true}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a fresh fixture. GoogleTest has already called SetUp and will call
        // TearDown after the loop, so calling them in this order keeps the pairs balanced.
        TearDown();
        SetUp();
        Start(row.environment, row.profile);
        EXPECT_EQ(Open(Terms()), row.terms);
        EXPECT_EQ(Open(Reset()), row.password);
        EXPECT_EQ(layer->SortOrder(), row.terms || row.password ? CheckStartupPopups::RaisedSortingOrder : 100)
            << "raised while a popup is due, restored at once otherwise";
    }
}

// Walks through both obligations in one session, with the profile and the layer checked on the
// way.
TEST_F(StartupPopupsTest, AcceptingTheTermsLeadsToTheNewPasswordThenRestoresTheLayer)
{
    Start(DataManager::ConfigType::Dev, std::pair{false, true});
    PopupTermsAndConditions* terms = Terms();
    ASSERT_TRUE(Open(terms));
    EXPECT_FALSE(terms->SubmitButton->IsInteractable()) << "until the text arrives";
    ASSERT_TRUE(Pump([&] { return terms->SubmitButton->IsInteractable(); }));
    EXPECT_EQ(terms->view._termsAndConditions->Text(), "1. Be kind.\n2. Train often.");
    terms->SubmitButton->Press();
    // The password popup opens only after the acceptance has been answered, so it is waited for
    // rather than expected at once.
    ASSERT_TRUE(Pump([&] { return Open(Reset()); }));
    // The profile in data is updated as well; otherwise the terms would still count as open in
    // this session.
    EXPECT_TRUE(data->AllUserInfo->Data->bAcceptedTerms);

    PopupForceResetPassword* reset = Reset();
    reset->view._newPasswordInput->SetText("Winter#2025");
    reset->view._newPasswordConfirmInput->SetText("Winter#2025");
    reset->SubmitButton->Press();
    // If the wait runs out, the message tells whether a toast appeared, whether the request went
    // out and whether the button was usable.
    ASSERT_TRUE(Pump([&] { return !Open(reset); })) << ToastTexts().join("|").toStdString() << " requests "
                                                    << service.Log().ForPath("/api/Account/updatepassword").size()
                                                    << " interactable " << reset->SubmitButton->IsInteractable();
    EXPECT_EQ(ToastTexts().back(), "Password changed successfully");
    EXPECT_FALSE(data->AllUserInfo->Data->ForceChangePassword);
    EXPECT_EQ(layer->SortOrder(), 100);
    const auto requests = service.Log().ForPath("/api/Account/updatepassword");
    ASSERT_EQ(requests.size(), 1u);
    // The popup has no field for the current password, so the request must tell the service not to
    // check it.
    EXPECT_NE(requests[0].body.find("\"CheckCurrentPassword\":false"), std::string::npos);
}

TEST_F(StartupPopupsTest, PasswordChecksOutlineTheFieldsTheyName)
{
    Start(DataManager::ConfigType::Dev, std::pair{true, true});
    PopupForceResetPassword* reset = Reset();
    ASSERT_TRUE(Open(reset));
    struct Row {
        const char* password;
        const char* confirm;
        QString toast;
        bool first;
        bool second;
    };
    // The rows also fix the order of the checks. An empty field is reported as such although the
    // two texts differ as well, and "short" twice passes the comparison before it fails the
    // password rule. A trailing blank or another letter case is a mismatch, so the input is
    // neither trimmed nor folded.
    const Row rows[] = {
        {"", "Winter#2025", PopupForceResetPassword::EnterText, true, false},
        {"Winter#2025", "", PopupForceResetPassword::ConfirmText, false, true},
        {"Winter#2025", "Winter#2025 ", PopupForceResetPassword::MismatchText, true, true},
        {"Winter#2025", "winter#2025", PopupForceResetPassword::MismatchText, true, true},
        {"short", "short", PopupForceResetPassword::InvalidText, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.password);
        // The same popup serves all rows, so the outlines of the row before must go first, and the
        // toasts with them.
        reset->ResetFields();
        toasts.clear();
        reset->view._newPasswordInput->SetText(row.password);
        reset->view._newPasswordConfirmInput->SetText(row.confirm);
        reset->SubmitButton->Press();
        StepFrames(2);
        // Comparing the whole list shows that one press gives exactly one message.
        ASSERT_EQ(ToastTexts(), QStringList{row.toast});
        EXPECT_EQ(Engine::GetComponent<CustomOutline>(reset->view._newPasswordInput)->IsColorOverriden(), row.first);
        EXPECT_EQ(Engine::GetComponent<CustomOutline>(reset->view._newPasswordConfirmInput)->IsColorOverriden(), row.second);
        EXPECT_TRUE(Open(reset));
        EXPECT_TRUE(reset->SubmitButton->IsInteractable());
    }
    EXPECT_EQ(PopupForceResetPassword::InvalidText,
              "Please enter a valid password that is minimum 8 characters long, has both capital and lowercase "
              "letters, and either a number or a symbol.");
    // None of the rows may reach the service: these checks are made before anything is sent.
    EXPECT_TRUE(service.Log().ForPath("/api/Account/updatepassword").empty());
}

// A refused change closes the popup too and clears the flag in the local profile, so the
// obligation does not hold the user back in this session.
TEST_F(StartupPopupsTest, ARefusalShowsTheServiceMessageAndTheUserGoesOn)
{
    // Takes the place of the success reply from SetUp, before the button is pressed.
    Reply("PUT", "Account/updatepassword",
          R"({"Data":"","Result":"Fail","Message":"Please enter your current password."})");
    Start(DataManager::ConfigType::Dev, std::pair{true, true});
    PopupForceResetPassword* reset = Reset();
    reset->view._newPasswordInput->SetText("Winter#2025");
    reset->view._newPasswordConfirmInput->SetText("Winter#2025");
    reset->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return !Open(reset); }));
    EXPECT_EQ(ToastTexts().back(), "Please enter your current password.");
    EXPECT_FALSE(data->AllUserInfo->Data->ForceChangePassword);
}

// The same button has two outcomes. Without an administrator behind the session it signs out and
// goes to the login; with one it goes back to the organisation dashboard and keeps a token.
TEST_F(StartupPopupsTest, CancellingTheTermsSignsOutOrReturnsAnAdministrator)
{
    Start(DataManager::ConfigType::Dev, std::pair{false, false});
    ASSERT_TRUE(Open(Terms()));
    Terms()->CancelButton->Press();
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::Login; }));
    EXPECT_TRUE(data->AccessToken.isEmpty());

    TearDown();
    SetUp();
    Reply("GET", "Account/GetUserInfo", R"({"Data":{"Instance":"adm-1","bAcceptedTerms":true},"Result":"Success"})");
    Start(DataManager::ConfigType::Dev, std::pair{false, false});
    // Set after Start, which provides a new data object, and before the press, which depends on
    // it. The id matches the one in the GetUserInfo reply above.
    data->AdminUserAuthData = Auth("adm-1", "ORG_SUADMIN", "admin-token");
    ASSERT_TRUE(Open(Terms()));
    Terms()->CancelButton->Press();
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::OrganizationDashboard; }, 8000));
    EXPECT_FALSE(data->AccessToken.isEmpty()) << "no sign-out";
}

// Starting with both obligations lets one run give both pictures. The button becomes usable when
// the terms have arrived, so waiting for it keeps an empty text out of the first one.
TEST_F(StartupPopupsTest, Screenshots)
{
    Start(DataManager::ConfigType::Dev, std::pair{false, true});
    ASSERT_TRUE(Pump([&] { return Terms()->SubmitButton->IsInteractable(); }));
    StepFrames(3);
    QDir().mkpath("screenshots");
    EXPECT_TRUE(view->grab().save("screenshots/terms.png"));
    Terms()->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return Open(Reset()); }));
    Reset()->view._newPasswordInput->SetText("Winter#2025");
    StepFrames(3);
    EXPECT_TRUE(view->grab().save("screenshots/new-password.png"));
}
