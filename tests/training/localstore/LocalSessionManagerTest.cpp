// The kept session: enciphered into "LocalSessionData.txt", uploaded at its owner's next
// sign-in to the fake service, which deciphers it with the same format and pass phrase.
#include "engine/platform/EncryptionUtils.h"
#include "engine/platform/SessionPassPhrase.h"
#include "records/Json.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/DamagedBytes.h"
#include "tests/training/localstore/KeptSessionFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>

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

// A file that cannot be read used to stay for ever, tried at every sign-in, and the user was
// never told. It goes aside once, whole, under a dated name, with a toast; nothing is sent.
TEST_F(LocalSessionManagerTest, AFileThatCannotBeReadIsSetAsideOnceWithAToast)
{
    LocalSessionData ownerless = Session("", "x");
    const QByteArray rows[] = {
        QByteArray("not a kept session"),
        EncryptionUtils::Encrypt("{\"UserId\":", SessionPassPhrase()).toUtf8(),
        EncryptionUtils::Encrypt(QString::fromStdString(ToJsonText(Session("trainee-1", "x"))),
                                 "Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz0Zz")
            .toUtf8(),
        EncryptionUtils::Encrypt(QString::fromStdString(ToJsonText(ownerless)), SessionPassPhrase()).toUtf8(),
    };
    const QString stem = LocalSessionManager::LocalSaveFilePath() + ".unreadable-" +
                         QDate::currentDate().toString(Qt::ISODate);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        toasts.clear();
        WriteFile(rows[i]);
        UploadAtSignIn();
        EXPECT_FALSE(FileExists());
        const QString aside = i == 0 ? stem : stem + "-" + QString::number(i + 1);  // never over an earlier one
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << aside.toStdString();
        EXPECT_EQ(kept.readAll(), rows[i]) << "set aside whole";
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].level, ToastLevel::WARNING);
        EXPECT_EQ(toasts[0].text, "A session kept on this device could not be read. It was set aside and not sent.");

        UploadAtSignIn();  // the next sign-in: nothing left to try or tell
        EXPECT_EQ(toasts.size(), 1u);
    }
    EXPECT_EQ(Uploads(), 0u);
}

// Kept sessions damaged a thousand ways, each from its own seed: the sign-in goes on every
// time, nothing unreadable is sent, and what could not be read is set aside, not lost.
TEST_F(LocalSessionManagerTest, ADamagedKeptSessionNeverStopsTheSignIn)
{
    const QByteArray good =
        EncryptionUtils::Encrypt(QString::fromStdString(ToJsonText(Session("trainee-1", "Sustain"))), SessionPassPhrase())
            .toUtf8();
    const QString folder = QFileInfo(LocalSessionManager::LocalSaveFilePath()).absolutePath();
    size_t uploadsExpected = 0, setAside = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray damaged = DamagedBytes::Of(good, seed);
        for (const QString& name : QDir(folder).entryList({"*.unreadable-*"}, QDir::Files)) QFile::remove(folder + "/" + name);
        toasts.clear();
        WriteFile(damaged);
        const bool blank = damaged.trimmed().isEmpty();
        const Result<QString> json = EncryptionUtils::TryDecrypt(QString::fromUtf8(damaged), SessionPassPhrase());
        const Result<LocalSessionData> record =
            json ? FromJsonText<LocalSessionData>(json.Value().toUtf8()) : Result<LocalSessionData>::Fail("");
        const bool readable = record && !record->UserId.isEmpty();
        UploadAtSignIn();  // returns only once the chain's callback ran
        if (blank) {
            EXPECT_TRUE(FileExists()) << "a blank file stays";
            EXPECT_TRUE(toasts.empty());
            continue;
        }
        if (readable) {
            // Damage the cipher and the record survived: sent as it is when it is this user's.
            if (record->UserId == "trainee-1") ++uploadsExpected;
            else EXPECT_TRUE(FileExists());
            EXPECT_TRUE(toasts.empty());
            continue;
        }
        ++setAside;
        EXPECT_FALSE(FileExists());
        const QStringList aside = QDir(folder).entryList({"LocalSessionData.txt.unreadable-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(folder + "/" + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
        EXPECT_EQ(toasts.size(), 1u);
    }
    EXPECT_EQ(Uploads(), uploadsExpected) << "only what deciphers is sent";
    EXPECT_GT(setAside, 900u);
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
