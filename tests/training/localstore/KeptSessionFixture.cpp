/*
 * Joins a signed-in data store, the fake service and a kept-session file in a temporary folder, so
 * tests can follow a session from disk to server. SetUp points the store at the service and the
 * file path at the folder before it signs in the first trainee. The helpers then build a record,
 * write or read the file, and run the upload to its end. TearDown undoes the process-wide settings
 * before the base class takes down its own.
 */
#include "tests/training/localstore/KeptSessionFixture.h"

#include "engine/platform/SessionPassPhrase.h"
#include "training/localstore/DataManagerKeptSessionStore.h"

#include <QFile>

void KeptSessionFixture::SetUp()
{
    DataFixture::SetUp();
    KeptSessionStorePort::Install(std::make_shared<DataManagerKeptSessionStore>());
    Singleton<DataEditManager>::ResetForTests();
    StartDataManager();
    data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
    data->ConfigData.BaseRequest = "/api/";
    LocalSessionManager::SetDataFolderForTests(folder.path());
    intake = std::make_unique<EncryptedSessionIntake>(service, SessionPassPhrase());
    SignInAs("trainee-1");
}

void KeptSessionFixture::TearDown()
{
    LocalSessionManager::SetDataFolderForTests({});
    KeptSessionStorePort::Reset();
    DataFixture::TearDown();
}

void KeptSessionFixture::SignInAs(const QString& userId)
{
    data->SetAuthUserData(Auth(userId, "END_USER", "token-" + userId));
}

LocalSessionData KeptSessionFixture::Session(const QString& userId, const QString& template_)
{
    LocalSessionData s;
    s.UserId = userId;
    s.OrgId = "org-7";
    s.CapturedData.VXeTemplate = template_;
    s.CapturedData.Sessions.push_back(TrialData{});
    s.CapturedData.Sessions[0].SessionID = "session-" + template_;
    EADResults exercise;
    exercise.Instance = "ead-exercise";
    // The answers are JSON held as a string, with escaped quotes inside, so a round trip shows
    // whether nested quoting survives.
    exercise.Answers = R"({"post_q":"Fine, \"thanks\""})";
    s.ExerciseEAD = exercise;
    return s;
}

void KeptSessionFixture::UploadAtSignIn()
{
    bool done = false;
    data->RunTask(LocalSessionManager::UploadToServer([&] { done = true; }));
    // The callback alone is not enough: waiting until no API call is running lets callers check
    // uploads and the file straight afterwards.
    ASSERT_TRUE(Pump([&] { return done && APIUtils::RunningAPICalls() == 0; }));
}

bool KeptSessionFixture::FileExists() const { return QFile::exists(LocalSessionManager::LocalSaveFilePath()); }

QString KeptSessionFixture::FileText() const
{
    QFile file(LocalSessionManager::LocalSaveFilePath());
    // A missing file and an empty one both read as empty text; FileExists tells them apart.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void KeptSessionFixture::WriteFile(const QByteArray& text) const
{
    QFile file(LocalSessionManager::LocalSaveFilePath());
    // WriteOnly truncates, so earlier content is replaced. The bytes are flushed when the file
    // closes on return, before a following upload reads them.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
