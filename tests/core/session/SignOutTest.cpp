/*
 * Checks what a sign-out clears and what it keeps, whichever way it is reached, and also who
 * counts as super administrator and where the scene buttons lead. The main tests fill the data
 * manager as if an administrator were viewing a trainee, sign out, and compare. The part common to
 * the table's four sign-outs sits in ExpectUserForgotten, while the row flags hold the differences
 * in token, administrator record and scene.
 */
#include "core/SceneNames.h"
#include "core/session/LogoutHelper.h"
#include "core/session/SceneLoader.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/ServiceReplies.h"

#include <functional>

namespace {
using namespace ServiceReplies;

class SignOutTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        // Starting away from the login scene lets the table tell a sign-out that changes scene
        // from one that does not.
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
    }

    // A trainee being viewed by an administrator, with every cache filled.
    void FillSignedInState()
    {
        // Written straight into the fields, so no request is needed and the state does not depend
        // on a fetch.
        data->AdminUserAuthData = Auth("admin", "ORG_SUADMIN", "admin-token");
        data->AdminUserInfo = ::AllUserInfo{};
        // Goes through the setter, which also makes "trainee-token" the current AccessToken; the
        // table checks that token afterwards.
        data->SetAuthUserData(Auth("trainee", "END_USER", "trainee-token"));
        data->ImpersonatingUser = "trainee";
        data->AllUserInfo = ::AllUserInfo{};
        data->UserProgramInfo = ::UserProgramInfo{};
        data->SessionsData = AllSessionsData{};
        data->AllEadResults = AllEadResultData{};
        data->AllUserStats = ::AllUserStats{};
        data->NextSessionInfo = ::NextSessionInfo{};
        data->ProgramEAD = NextEADInfo{};
        data->PhaseEAD = NextEADInfo{};
        data->ExerciseEADs = std::vector<NextEADInfo>(2);
        data->DynamicSequence = DynamicSequenceInfo{};
        data->OpenTrainingInfo = ::OpenTrainingInfo{};
        data->OrganizationInfo = OrgInfoData{};
        data->ExerciseTip = ::ExerciseTip{};
        data->SHA1Password = "digest";
        // Like the pages and scene type below, a value chosen to stand out: a field wrongly reset
        // or kept would otherwise look the same.
        data->CurrentSelectedData.iTargets = 7;
        data->TrainingSceneType = TrainingSceneType::OpenTraining;
        data->PreviousOrgDashPage = OrgDashboardPage::Stats;
        data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
        data->PreviousOrgDashOrgSectionPage = OrgDashboardOrgSectionPage::Trainer;
    }

    void ExpectUserForgotten()
    {
        // The trainee's own sign-in, results and sessions must be gone in every row, even where
        // the token stays, so the next user cannot see them.
        EXPECT_FALSE(data->UserAuthData.has_value());
        EXPECT_FALSE(data->AllUserInfo.has_value());
        EXPECT_FALSE(data->UserProgramInfo.has_value());
        EXPECT_FALSE(data->SessionsData.has_value());
        EXPECT_FALSE(data->AllEadResults.has_value());
        EXPECT_FALSE(data->AllUserStats.has_value());
        EXPECT_FALSE(data->NextSessionInfo.has_value());
        EXPECT_FALSE(data->ProgramEAD.has_value());
        EXPECT_FALSE(data->PhaseEAD.has_value());
        EXPECT_FALSE(data->ExerciseEADs.has_value());
        // What a sign-out keeps.
        EXPECT_TRUE(data->OrganizationInfo.has_value());
        EXPECT_TRUE(data->OpenTrainingInfo.has_value());
        EXPECT_TRUE(data->DynamicSequence.has_value());
        EXPECT_TRUE(data->ExerciseTip.has_value());
        EXPECT_EQ(data->SHA1Password, "digest");
        EXPECT_EQ(data->CurrentSelectedData.iTargets, 7);
        EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::OpenTraining);
        // Kept even by a full sign-out, unlike the two page fields that the table checks.
        EXPECT_EQ(data->PreviousOrgDashOrgSectionPage, OrgDashboardOrgSectionPage::Trainer);
    }
};

struct SignOutRow {
    const char* name;
    // Receives the data manager for the rows that call it directly; the two static sign-outs
    // ignore it.
    std::function<void(DataManager&)> signOut;
    bool keepsToken;  // Logout(true): inside an impersonating fetch
    bool full;        // the administrator's record and the page memory go too
    bool loadsLoginScene;
};

// Adds the row parameter to the fixture, so each row starts with a fresh SetUp.
class SignOutTable : public SignOutTest, public ::testing::WithParamInterface<SignOutRow> {};

TEST_P(SignOutTable, ForgetsExactlyWhatTheRoadForgets)
{
    const SignOutRow& row = GetParam();
    FillSignedInState();
    // Makes sure that the "Logout" entry found below comes from this sign-out.
    breadcrumbs.clear();
    row.signOut(*data);

    ExpectUserForgotten();
    EXPECT_TRUE(breadcrumbs.contains("Logout"));
    // QString() compares equal to an empty string, so it stands for "no token" here and "nobody
    // impersonated" on the next line.
    EXPECT_EQ(data->AccessToken, row.keepsToken ? "trainee-token" : QString());
    EXPECT_EQ(data->ImpersonatingUser, row.keepsToken ? "trainee" : QString());
    // A partial sign-out leaves the administrator's record, which is what lets a later step return
    // to that account.
    EXPECT_EQ(data->AdminUserAuthData.has_value(), !row.full);
    EXPECT_EQ(data->AdminUserInfo.has_value(), !row.full);
    EXPECT_EQ(data->PreviousOrgDashPage, row.full ? OrgDashboardPage::Home : OrgDashboardPage::Stats);
    EXPECT_EQ(data->PreviousEnduserDashPage,
              row.full ? EnduserDashboardPage::Home : EnduserDashboardPage::IndividualStats);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(),
              row.loadsLoginScene ? SceneNames::Login : SceneNames::OrganizationDashboard);
}

// Logout(false) and Logout(true) differ in the token and the impersonated name alone. The button
// and the forced sign-out share the same flags: they drop the administrator too, reset the pages
// to Home and load the login scene.
INSTANTIATE_TEST_SUITE_P(
    SignOut, SignOutTable,
    ::testing::Values(
        SignOutRow{"LogoutFalseDropsTheToken", [](DataManager& d) { d.Logout(false); }, false, false, false},
        SignOutRow{"LogoutTrueKeepsTokenAndImpersonation", [](DataManager& d) { d.Logout(true); }, true, false, false},
        SignOutRow{"SignOutButton", [](DataManager&) { LogoutHelper::Logout(); }, false, true, true},
        SignOutRow{"RunnerForcedSignOut", [](DataManager&) { APIUtils::LogoutUser(); }, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A 403 on an ordinary read must lead to the same full sign-out as the button, including the
// put-aside administrator, even though the refused token was the trainee's.
TEST_F(SignOutTest, RefusedTokenFromTheServiceSignsOutToTheLoginScene)
{
    FillSignedInState();
    Reply("GET", "Account/GetAnalytics", "{}", 403);
    // The empty callback has no part in the result; the sign-out comes from the status of the
    // reply.
    data->RunGetTask<::AllUserStats>("Account/GetAnalytics", [](::AllUserStats) {});
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::Login; }));
    EXPECT_FALSE(data->UserAuthData.has_value());
    EXPECT_TRUE(data->AccessToken.isEmpty());
    EXPECT_FALSE(data->AdminUserAuthData.has_value());
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
    // The newest request is still one with the trainee's token, so the sign-out sent nothing after
    // it without that token.
    EXPECT_EQ(service.Log().Last()->Header("Authorization"), "Bearer trainee-token");
}

TEST_F(SignOutTest, SignOutTokensNeverReachTheLog)
{
    // The token and the digest are in memory only; the sign-out writes no secret anywhere.
    FillSignedInState();
    QStringList lines;
    // The Qt message handler is a plain function pointer, so its lambda cannot capture `lines`;
    // the static pointer gives it access.
    static QStringList* sink = nullptr;
    sink = &lines;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (sink) *sink << m;
        });
    LogoutHelper::Logout();
    // The earlier handler goes back first and the pointer is cleared next, because `lines` ends
    // with this test and must not be written to afterwards.
    qInstallMessageHandler(previous);
    sink = nullptr;
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains("trainee-token")) << line.toStdString();
        EXPECT_FALSE(line.contains("admin-token")) << line.toStdString();
        EXPECT_FALSE(line.contains("digest")) << line.toStdString();
    }
}

struct SuperAdminRow {
    // Used as the test's name, so letters and digits only.
    const char* name;
    // nullptr means that nobody is signed in, and the test then leaves UserAuthData empty.
    const char* role;
    const char* adminRole;  // nullptr: no administrator put aside
    bool expected;
};

class IsSuperAdmin : public SignOutTest, public ::testing::WithParamInterface<SuperAdminRow> {};

// The answer depends on two records: the signed-in user's role and, while impersonating, the role
// of the administrator put aside.
TEST_P(IsSuperAdmin, FollowsTheRoleAndThePutAsideAdministrator)
{
    const SuperAdminRow& row = GetParam();
    if (row.role) data->UserAuthData = Auth("u", row.role, "t");
    if (row.adminRole) data->AdminUserAuthData = Auth("a", row.adminRole, "at");
    EXPECT_EQ(data->IsSuperAdmin(), row.expected);
}

// The two records follow different rules. ORG_SUADMIN counts for the signed-in user but not for a
// put-aside administrator, where SUADMIN does. Roles are compared with letter case, so "suadmin"
// is refused.
INSTANTIATE_TEST_SUITE_P(Session, IsSuperAdmin,
                         ::testing::Values(SuperAdminRow{"OrgSuperAdmin", "ORG_SUADMIN", nullptr, true},
                                           SuperAdminRow{"SuperAdmin", "SUADMIN", nullptr, true},
                                           SuperAdminRow{"OrgAdmin", "ORG_ADMIN", nullptr, false},
                                           SuperAdminRow{"Trainee", "END_USER", nullptr, false},
                                           SuperAdminRow{"LetterCaseCounts", "suadmin", nullptr, false},
                                           SuperAdminRow{"SignedOut", nullptr, nullptr, false},
                                           SuperAdminRow{"SuperAdminImpersonating", "END_USER", "SUADMIN", true},
                                           SuperAdminRow{"OrgSuperAdminImpersonatingIsNot", "END_USER", "ORG_SUADMIN",
                                                         false},
                                           SuperAdminRow{"OrgAdminImpersonating", "END_USER", "ORG_ADMIN", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignOutTest, SceneButtonsLoadTheirScenes)
{
    auto* object = new EngineObject("Buttons", CurrentScene().Root());
    QPointer<SceneLoader> loader = Engine::AddComponent<SceneLoader>(object);
    // Starts from another type, so the check shows that the button itself sets Training before its
    // scene is used.
    data->TrainingSceneType = TrainingSceneType::Demo;
    loader->LoadTrainingScene();
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::Training);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);

    // The first button object belonged to the scene just left, so each further load gets a new one
    // under the current scene's root.
    object = new EngineObject("Buttons", CurrentScene().Root());
    loader = Engine::AddComponent<SceneLoader>(object);
    loader->LoadEndUserDashScene();
    // This button leads to EndUserDashboardButton, a different scene constant from the
    // EndUserDashboard used for impersonation.
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::EndUserDashboardButton);
    object = new EngineObject("Buttons", CurrentScene().Root());
    loader = Engine::AddComponent<SceneLoader>(object);
    loader->LoadScene(SceneNames::Login);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);
}
}  // namespace
