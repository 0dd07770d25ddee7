// The sign-in screen reads the key store only for the remembered sign-ins it has; without any,
// the store (and the module under it) is first asked when a sign-in is to be remembered.
#include "tests/login/LoginFixture.h"

#include "engine/platform/KeyModule.h"
#include "engine/widgets/InputField.h"

#include <QFile>

namespace {
const QString kDigestAbc = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");  // SHA-1 of "abc"

// A memory store that counts what it is asked.
class CountingKeyStore final : public KeyStore {
public:
    void Read(const QString& key, ReadCallback done) override
    {
        ++reads;
        inner.Read(key, std::move(done));
    }
    void Write(const QString& key, const QByteArray& value, WriteCallback done) override
    {
        ++writes;
        inner.Write(key, value, std::move(done));
    }
    MemoryKeyStore inner;
    int reads = 0;
    int writes = 0;
};

class LoginKeyReadTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"),
                             R"({"access_token":"t-1","user_id":"u-1","role":"END_USER"})");
        KeyStore::SetDefault(counting);
    }
    std::shared_ptr<CountingKeyStore> counting = std::make_shared<CountingKeyStore>();
};
}

TEST_F(LoginKeyReadTest, WithoutRememberedSignInsTheScreenAsksNoKey)
{
    const struct {
        const char* what;
        std::optional<QByteArray> file;
    } cases[] = {
        {"no file", std::nullopt},
        {"an empty file", QByteArray()},
        {"only separators", QByteArray(" ,\n,")},
        {"no entry that reads", QByteArray("alex:not a digest:3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(FilePath());
        if (c.file) WriteFile(*c.file);
        OpenLoginScene();
        StepFrames(2);
        EXPECT_EQ(counting->reads, 0);
        EXPECT_EQ(counting->writes, 0);
        EXPECT_EQ(login->view.userNameInput->Text(), "");
    }

    // Remembering a sign-in fetches the key itself, creating it, and seals the digest.
    SignIn("alex", "abc", true);
    ASSERT_TRUE(OnDashboard());
    EXPECT_EQ(counting->reads, 1);
    EXPECT_EQ(counting->writes, 1);
    const QString text = QString::fromUtf8(ReadFile());
    EXPECT_TRUE(text.startsWith("alex:")) << text.toStdString();
    EXPECT_FALSE(text.contains(kDigestAbc));
}

TEST_F(LoginKeyReadTest, RememberedSignInsReadTheKeyAtStartAsBefore)
{
    SignIn("alex", "abc", true);
    ASSERT_TRUE(OnDashboard());
    const int readsBefore = counting->reads;

    OpenLoginScene();
    EXPECT_EQ(counting->reads, readsBefore + 1);
    EXPECT_EQ(counting->writes, 1) << "the key made by the sign-in is found, not made again";
    EXPECT_EQ(login->view.userNameInput->Text(), "alex");
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestAbc);

    // A plain digest from an older file: the key is read too, to seal it when the list is written.
    WriteFile(("bob:" + kDigestAbc + ":3,carol:" + kDigestAbc + ":3").toUtf8());
    OpenLoginScene();
    EXPECT_EQ(counting->reads, readsBefore + 2);
    login->RemoveCredentials("bob");
    const QString text = QString::fromUtf8(ReadFile());
    EXPECT_TRUE(text.startsWith("carol:")) << text.toStdString();
    EXPECT_FALSE(text.contains(kDigestAbc)) << "sealed with the key read at start";
}

TEST_F(LoginKeyReadTest, WithoutTheKeyStoreModuleTheSignInIsNotRemembered)
{
    KeyStore::SetDefault(std::make_shared<ModuleKeyStore>([](QString& error) {
        error = "libvxokeys.so: cannot open shared object file";
        return std::unique_ptr<KeyStore>();
    }));
    OpenLoginScene();
    SignIn("alex", "abc", true);
    EXPECT_TRUE(OnDashboard());  // the sign-in itself goes on
    ASSERT_TRUE(Pump([this] { return Logged("not remembered"); }));
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_TRUE(ToastTexts().contains(
        QStringLiteral("Your sign-in could not be remembered: this device offers no protected key store.")));
    EXPECT_TRUE(Logged("Key store module not loaded: libvxokeys.so: cannot open shared object file"));

    // A remembered sealed digest cannot be opened: the name is offered, the password is typed.
    WriteFile(("alex:" + QString::fromLatin1(QByteArray(40 + 28, 'q').toBase64()) + ":8").toUtf8());
    OpenLoginScene();
    ASSERT_TRUE(Pump([this] { return login->view.passwordInput->Text().isEmpty(); }));
    EXPECT_EQ(login->view.userNameInput->Text(), "alex");
    EXPECT_FALSE(login->currentSavedPassword.has_value());
}
