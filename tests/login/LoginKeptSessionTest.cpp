// The sign-in chain uploads a kept session only for the user it belongs to: through the real
// login screen against the demo service, whose intake deciphers the upload.
#include "engine/platform/SessionPassPhrase.h"
#include "tests/login/LoginFixture.h"
#include "tools/fakeservice/EncryptedSessionIntake.h"
#include "training/localstore/DataManagerKeptSessionStore.h"
#include "training/localstore/LocalSessionManager.h"

#include <QFile>

namespace {
// What the program installs (app/AppLoginHooks and the kept session's store): the store's
// upload at sign-in.
class KeptSessionHooks : public LoginHooks {
public:
    void UploadKeptSession(std::function<void()> done) override
    {
        LocalSessionManager::UploadAtSignIn(std::move(done));
    }
};

class LoginKeptSessionTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        ServeDemo();
        intake = std::make_unique<EncryptedSessionIntake>(service, SessionPassPhrase());
        LoginHooksPort::Install(std::make_shared<KeptSessionHooks>());
        KeptSessionStorePort::Install(std::make_shared<DataManagerKeptSessionStore>());
        LocalSessionManager::SetDataFolderForTests(folder.path());
    }
    void TearDown() override
    {
        LocalSessionManager::SetDataFolderForTests({});
        KeptSessionStorePort::Reset();
        LoginFixture::TearDown();
    }
    void Keep(const QString& userId)
    {
        LocalSessionData session;
        session.UserId = userId;
        session.OrgId = "org-demo";
        session.CapturedData.VXeTemplate = "Sustain";
        ASSERT_TRUE(LocalSessionManager::SaveLocally(session));
    }
    bool Kept() const { return QFile::exists(LocalSessionManager::LocalSaveFilePath()); }

    std::unique_ptr<EncryptedSessionIntake> intake;
};
}

TEST_F(LoginKeptSessionTest, TheOwnersSignInUploadsItBeforeTheFetchAndDeletesTheFile)
{
    Keep("usr-1001");
    SignIn("alex.trainee", "trainee-demo");
    ASSERT_TRUE(OnDashboard());
    ASSERT_EQ(intake->Sessions().size(), 1u);
    EXPECT_NE(intake->Sessions()[0].find("\"UserId\":\"usr-1001\""), std::string::npos);
    EXPECT_FALSE(Kept());
    // The upload comes before the user data are read.
    const auto paths = Paths();
    const auto upload = std::find(paths.begin(), paths.end(), EncryptedSessionIntake::Path);
    const auto profile = std::find(paths.begin(), paths.end(), std::string("/api/Account/GetUserInfo"));
    ASSERT_NE(upload, paths.end());
    EXPECT_LT(upload - paths.begin(), profile - paths.begin());
}

TEST_F(LoginKeptSessionTest, AnotherUsersSignInLeavesItAndStillReachesTheDashboard)
{
    Keep("usr-1001");
    SignIn("olivia.owner", "owner-demo");
    ASSERT_TRUE(OnDashboard());
    EXPECT_TRUE(intake->Sessions().empty());
    EXPECT_EQ(service.Log().ForPath(EncryptedSessionIntake::Path).size(), 0u);
    EXPECT_TRUE(Kept());
}
