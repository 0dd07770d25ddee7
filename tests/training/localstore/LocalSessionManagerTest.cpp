// The kept session: enciphered into "LocalSessionData.txt", uploaded at its owner's next
// sign-in to the fake service, which deciphers it with the same format and pass phrase.
#include "engine/platform/EncryptionUtils.h"
#include "engine/platform/SessionPassPhrase.h"
#include "records/Json.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/localstore/KeptSessionFixture.h"

#include <QFileInfo>

using LocalSessionManagerTest = KeptSessionFixture;

TEST_F(LocalSessionManagerTest, KeptSessionGoesUpDecipheredWholeAndTheFileIsDeleted)
{
    const LocalSessionData session = Session("trainee-1", "Sustain");
    ASSERT_TRUE(LocalSessionManager::SaveLocally(session));
    EXPECT_EQ(QFileInfo(LocalSessionManager::LocalSaveFilePath()).fileName(), "LocalSessionData.txt");
    const QString text = FileText();
    EXPECT_FALSE(text.contains("Sustain")) << "nothing readable on the device";
    EXPECT_EQ(EncryptionUtils::Decrypt(text, SessionPassPhrase()), QString::fromStdString(ToJsonText(session)));

    UploadAtSignIn();
    ASSERT_EQ(Uploads(), 1u);
    const RecordedRequest upload = service.Log().ForPath(EncryptedSessionIntake::Path)[0];
    EXPECT_EQ(upload.Header("Authorization"), "Bearer token-trainee-1");
    EXPECT_EQ(nlohmann::json::parse(upload.body).value("EncryptedSessionData", ""), text.toStdString())
        << "the file text goes up unchanged";
    ASSERT_EQ(intake->Sessions().size(), 1u);
    EXPECT_EQ(intake->Sessions()[0], ToJsonText(session));
    EXPECT_FALSE(FileExists());
}

TEST_F(LocalSessionManagerTest, OnlyTheLaterOfTwoKeptSessionsReachesTheService)
{
    ASSERT_TRUE(LocalSessionManager::SaveLocally(Session("trainee-1", "First")));
    ASSERT_TRUE(LocalSessionManager::SaveLocally(Session("trainee-1", "Second")));
    UploadAtSignIn();
    ASSERT_EQ(intake->Sessions().size(), 1u);
    EXPECT_NE(intake->Sessions()[0].find("\"VXeTemplate\":\"Second\""), std::string::npos);
}

// Another user's sign-in would file the session under the wrong trainee.
TEST_F(LocalSessionManagerTest, AnotherUsersSignInLeavesTheFileForItsOwner)
{
    ASSERT_TRUE(LocalSessionManager::SaveLocally(Session("trainee-1", "Sustain")));
    const QString text = FileText();
    SignInAs("trainee-2");
    UploadAtSignIn();
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_EQ(FileText(), text);

    SignInAs("trainee-1");
    UploadAtSignIn();
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_FALSE(FileExists());
}

TEST_F(LocalSessionManagerTest, NothingToSendGoesOnAtOnce)
{
    UploadAtSignIn();  // no file
    for (const QByteArray& blank : {QByteArray(), QByteArray(" \n\t  ")}) {
        WriteFile(blank);
        UploadAtSignIn();
        EXPECT_TRUE(FileExists()) << "a blank file stays";
    }
    EXPECT_EQ(Uploads(), 0u);
}

TEST_F(LocalSessionManagerTest, AFileThatCannotBeReadStaysAndIsNotSent)
{
    for (const QByteArray& damaged :
         {QByteArray("not a kept session"), EncryptionUtils::Encrypt("{\"UserId\":", SessionPassPhrase()).toUtf8(),
          EncryptionUtils::Encrypt(QString::fromStdString(ToJsonText(Session("trainee-1", "x"))),
                                   "Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz")
              .toUtf8()}) {
        WriteFile(damaged);
        UploadAtSignIn();
        EXPECT_EQ(FileText().toUtf8(), damaged);
    }
    EXPECT_EQ(Uploads(), 0u);
}

TEST_F(LocalSessionManagerTest, RepliesOfTheUploadDecideWhetherTheFileGoes)
{
    struct Row {
        const char* name;
        std::string reply;
        int status;
        bool deleted;
    };
    const Row rows[] = {
        {"already held, capitals", R"({"Data":null,"Result":"Fail","Message":"Session ALREADY uploaded"})", 200, true},
        {"already held, lower case", R"({"Data":null,"Result":"Fail","Message":"already there"})", 200, true},
        {"fail", R"({"Data":null,"Result":"Fail","Message":"Invalid session"})", 200, false},
        {"server error", R"({"Message":"boom"})", 500, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LocalSessionManager::SaveLocally(Session("trainee-1", "Sustain")));
        service.SetJsonReply(RouteKey::Exact("POST", EncryptedSessionIntake::Path), row.reply, row.status);
        UploadAtSignIn();
        EXPECT_EQ(FileExists(), !row.deleted);
    }
}
