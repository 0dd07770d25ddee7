/*
 * Checks how remembered sign-ins travel between the credentials file and the login form. The file
 * holds comma-separated entries of name, digest and password length, joined by colons.
 * OpenLoginScene reads it and fills the form, so a test writes the file before opening the scene.
 * The password field then shows zeros as filler while currentSavedPassword holds the digest to
 * send. Signing in with the toggle on, or removing an entry, writes the list back with its digests
 * sealed. Without a key store a plain digest is still read but not written again.
 */
#include "tests/login/LoginFixture.h"

#include "login/RememberedNamesList.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
const std::string kAuthenticate = "/authenticate";
const QString kDigestAbc = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");  // SHA-1 of "abc"
const QString kDigestXyz = QStringLiteral("66b27417d37e024c46526c2f6d358a754fc552f3");  // SHA-1 of "xyz"

class LoginRememberTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // A fixed END_USER token answers each sign-in whatever the password, so the tests can use
        // names and passwords the demo service does not know.
        service.SetJsonReply(RouteKey::Exact("POST", kAuthenticate),
                             R"({"access_token":"t-1","user_id":"u-1","role":"END_USER"})");
    }
    // Splitting an empty text would give a list with one empty string, so an empty file is turned
    // into an empty list first.
    QStringList Entries() const
    {
        const QString text = QString::fromUtf8(ReadFile());
        return text.isEmpty() ? QStringList() : text.split(',');
    }
    // Walks the whole log and lets later requests overwrite earlier ones, so the last sign-in
    // wins. The result is empty if none was sent.
    std::string SentDigest() const
    {
        std::string digest;
        for (const RecordedRequest& request : service.Log().All())
            if (request.path == kAuthenticate)
                for (const auto& [name, value] : request.FormFields())
                    if (name == "Password") digest = value;
        return digest;
    }
    QString User() const { return login->view.userNameInput->Text(); }
    QString Password() const { return login->view.passwordInput->Text(); }
};

TEST_F(LoginRememberTest, ARememberedSignInIsSealedAndFillsTheNextVisit)
{
    SignIn("alex", "abc", true);
    ASSERT_TRUE(OnDashboard());
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 1);
    const QStringList parts = entries[0].split(':');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], "alex");
    EXPECT_NE(parts[1], kDigestAbc);  // never the plain digest
    EXPECT_FALSE(QString::fromUtf8(ReadFile()).contains(kDigestAbc));
    // The length stays readable because the next visit needs it for the filler: "abc" has 3
    // characters, which gives "000".
    EXPECT_EQ(parts[2], "3");
    // Used to be readable by every user of the machine.
    EXPECT_EQ(QFile::permissions(FilePath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    OpenLoginScene();
    EXPECT_EQ(User(), "alex");
    EXPECT_EQ(Password(), "000");  // as many dots as the real password
    EXPECT_TRUE(login->view.rememberMeToggle->IsOn()) << "used to show off after a remembered sign-in";
    ASSERT_TRUE(login->currentSavedPassword.has_value());
    EXPECT_EQ(*login->currentSavedPassword, kDigestAbc);
    // The first sign-in sent this same digest. If it stayed in the log, SentDigest could return it
    // and the check would pass even when the second sign-in sent nothing.
    service.Log().Clear();
    SignIn(User(), Password());
    EXPECT_EQ(SentDigest(), kDigestAbc.toStdString());  // the remembered digest, not SHA-1 of "000"
}

TEST_F(LoginRememberTest, SigningInUnderANameInAnotherCaseReplacesThatEntry)
{
    WriteFile(("Alex:" + kDigestXyz + ":3,bob:" + kDigestXyz + ":3").toUtf8());
    OpenLoginScene();
    SignIn("ALEX", "abcd", true);
    const QStringList entries = Entries();
    // Still two entries: "ALEX" took the place of "Alex" and was not added beside it.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].startsWith("ALEX:"));  // spelled as typed, first
    // The new length of 4 comes from "abcd"; the replaced entry had 3.
    EXPECT_TRUE(entries[0].endsWith(":4"));
    EXPECT_TRUE(entries[1].startsWith("bob:"));
    EXPECT_FALSE(QString::fromUtf8(ReadFile()).contains(kDigestXyz));  // the kept plain digest is sealed now
}

TEST_F(LoginRememberTest, WithTheToggleOffTheFileStaysAsItWas)
{
    const QByteArray before = ("alex:" + kDigestXyz + ":3").toUtf8();
    WriteFile(before);
    OpenLoginScene();
    login->view.passwordInput->SetText("abc");
    SignIn("alex", "abc", false);
    ASSERT_TRUE(OnDashboard());
    // The comparison is byte for byte, so it also shows that the plain digest was not sealed: with
    // the toggle off the list is not written at all.
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(LoginRememberTest, ChoosingANameFillsItsEntryAndTypingDropsTheRememberedDigest)
{
    // The entry for bob pairs the digest of a 3-character password with the length 5, so the five
    // zeros expected below can come from nothing but the stored length.
    WriteFile(("alex:" + kDigestXyz + ":3,bob:" + kDigestAbc + ":5").toUtf8());
    OpenLoginScene();
    login->OnClickUsername();
    ASSERT_TRUE(login->autocompleteDropdown->IsOpen());
    EXPECT_EQ(login->autocompleteDropdown->ShownNames(), (QStringList{"alex", "bob"}));
    // Raises the list's own event, which takes the same path as choosing the name in the open
    // list.
    login->autocompleteDropdown->onChoose.Invoke("bob");
    EXPECT_FALSE(login->autocompleteDropdown->IsOpen());
    EXPECT_EQ(User(), "bob");
    EXPECT_EQ(Password(), "00000");
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestAbc);

    // The filler cannot be told from typed text once the field is edited. The remembered digest is
    // dropped, and the sign-in hashes the whole content, "00000x", zeros included.
    login->view.passwordInput->SetText("00000x");  // one typed character
    EXPECT_FALSE(login->currentSavedPassword.has_value());
    service.Log().Clear();
    SignIn(User(), Password());
    EXPECT_EQ(SentDigest(), QCryptographicHash::hash("00000x", QCryptographicHash::Sha1).toHex().toStdString());
}

TEST_F(LoginRememberTest, TheListFiltersByTheTypedBeginningIgnoringCase)
{
    WriteFile(("Alex:" + kDigestXyz + ":3,bob:" + kDigestAbc + ":5,alma:" + kDigestAbc + ":2").toUtf8());
    OpenLoginScene();
    login->OnClickUsername();
    // Changing the text filters the list that is already open. Both matches keep their spelling
    // and their order from the file.
    login->view.userNameInput->SetText("AL");
    EXPECT_EQ(login->autocompleteDropdown->ShownNames(), (QStringList{"Alex", "alma"}));
}

TEST_F(LoginRememberTest, RemovingEntriesKeepsTheFormInStep)
{
    // What happens to the form depends on how many entries remain, so three entries are removed
    // one by one to pass through two, one and none.
    WriteFile(("alex:" + kDigestXyz + ":3,bob:" + kDigestAbc + ":5,cleo:" + kDigestAbc + ":2").toUtf8());
    OpenLoginScene();
    login->RemoveCredentials("alex");  // two left: the form keeps its contents
    // The form still shows alex although that entry is gone from the file.
    EXPECT_EQ(User(), "alex");
    EXPECT_EQ(Entries().size(), 2);

    login->RemoveCredentials("bob");  // the second-to-last: the form shows the last one
    EXPECT_EQ(User(), "cleo");
    // Two zeros, from the length stored with cleo, show that the form was filled anew from the
    // remaining entry.
    EXPECT_EQ(Password(), "00");
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestAbc);
    ASSERT_EQ(Entries().size(), 1);

    EXPECT_TRUE(login->view.rememberMeToggle->IsOn());
    login->RemoveCredentials("cleo");  // the last: the form is empty
    EXPECT_EQ(User(), "");
    EXPECT_EQ(Password(), "");
    EXPECT_FALSE(login->view.rememberMeToggle->IsOn());
    EXPECT_FALSE(login->currentSavedPassword.has_value());
    EXPECT_TRUE(ReadFile().isEmpty());
}

TEST_F(LoginRememberTest, RemovingANameMatchesItExactly)
{
    // Unlike remembering a sign-in, removal respects case: a match that ignored it would take both
    // entries and leave none.
    WriteFile(("Alex:" + kDigestXyz + ":3,alex:" + kDigestAbc + ":5").toUtf8());
    OpenLoginScene();
    login->RemoveCredentials("alex");
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_TRUE(Entries()[0].startsWith("Alex:"));
}

TEST_F(LoginRememberTest, BlankFilesMeanNothingIsRemembered)
{
    const struct {
        const char* behaviour;
        // Blanks and line breaks between separators make no entry, so these texts behave like a
        // file that does not exist.
        QByteArray text;
    } rows[] = {{"empty", ""}, {"commas only", ",,,"}, {"blanks and line breaks", " , \r\n,\n "}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        WriteFile(row.text);
        OpenLoginScene();
        EXPECT_TRUE(login->savedCredentials.isEmpty());
        EXPECT_EQ(User(), "");
        EXPECT_EQ(Password(), "");
        // With no names to offer, a click on the name field must not open an empty list.
        login->OnClickUsername();
        EXPECT_FALSE(login->autocompleteDropdown->IsOpen());
    }
    QFile::remove(FilePath());
    OpenLoginScene();
    EXPECT_TRUE(login->savedCredentials.isEmpty());
}

TEST_F(LoginRememberTest, EntriesWithoutLengthOrDigestStillFillTheName)
{
    WriteFile(("alex:" + kDigestXyz + ",bob").toUtf8());
    OpenLoginScene();
    EXPECT_EQ(User(), "alex");
    // Without a stored length the field shows the fixed filler "password", while the digest from
    // the entry is still the one kept for sending.
    EXPECT_EQ(Password(), "password");
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestXyz);
    login->FillCredentials("bob");
    EXPECT_EQ(User(), "bob");
    EXPECT_FALSE(login->currentSavedPassword.has_value());
    // A blank name is ignored, so the form keeps the entry it showed before.
    login->FillCredentials("   ");
    EXPECT_EQ(User(), "bob");
}

// A length no password has is damage: that entry is skipped, the next one fills the form.
TEST_F(LoginRememberTest, ADamagedLengthSkipsItsEntry)
{
    // 2147483647 is the largest 32-bit signed number; taking it as a length would ask for a filler
    // of more than two thousand million zeros.
    WriteFile(("alex:" + kDigestXyz + ":2147483647,bob:" + kDigestAbc + ":3").toUtf8());
    OpenLoginScene();
    EXPECT_EQ(User(), "bob");
    EXPECT_EQ(Password(), "000");
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestAbc);
    EXPECT_EQ(login->savedCredentials.size(), 1);
    // The log gives the position of the damaged entry and not its content, which the next check
    // confirms.
    EXPECT_TRUE(Logged("LoginCredentials.txt: entry 1 of 2 cannot be read and is skipped"));
    EXPECT_FALSE(Logged("2147483647"));
}

// A sealed digest that this device's key does not open (another key, a changed byte) can
// never be sent: the name is offered, the password field stays empty for typing.
TEST_F(LoginRememberTest, ASealedDigestThatDoesNotOpenLeavesThePasswordEmpty)
{
    // Valid Base64, so the entry itself can be read, but its 68 equal bytes were not sealed with
    // this device's key.
    const QString otherKeys = QString::fromLatin1(QByteArray(40 + 28, 'q').toBase64());
    // The two cases fail for different reasons, a key that does not fit and no key at all, yet the
    // form must look the same.
    for (const bool keyStoreAnswers : {true, false}) {
        SCOPED_TRACE(keyStoreAnswers ? "the key store answers" : "no key store");
        keys->available = keyStoreAnswers;
        WriteFile(("alex:" + otherKeys + ":8").toUtf8());
        OpenLoginScene();
        // The key store answers through a callback, so two frames pass before the form is checked.
        StepFrames(2);
        EXPECT_EQ(User(), "alex");
        EXPECT_EQ(Password(), "");
        EXPECT_FALSE(login->currentSavedPassword.has_value());
    }
}

TEST_F(LoginRememberTest, WithoutAKeyStoreTheSignInIsNotRemembered)
{
    // Set before the scene opens, so that the screen finds no key store from its start.
    keys->available = false;
    OpenLoginScene();
    SignIn("alex", "abc", true);
    EXPECT_TRUE(OnDashboard());  // the sign-in itself goes on
    // No file may appear at all: the digest could not be sealed, and it must not be stored plain
    // instead.
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_TRUE(ToastTexts().contains(
        QStringLiteral("Your sign-in could not be remembered: this device offers no protected key store.")));
    EXPECT_TRUE(Logged("not remembered"));
}
}

TEST_F(LoginRememberTest, RemovingAnEntryWithoutAKeyStoreLeavesNoPlainDigestInTheFile)
{
    keys->available = false;
    WriteFile(("alex:" + kDigestXyz + ":3,bob:" + kDigestAbc + ":5").toUtf8());
    OpenLoginScene();
    EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigestXyz);  // a plain digest is still accepted
    // Removing alex writes the list again, and bob's digest cannot be sealed without a key. It is
    // left out, but the entry stays for its name.
    login->RemoveCredentials("alex");
    const QString text = QString::fromUtf8(ReadFile());
    EXPECT_FALSE(text.contains(kDigestAbc)) << text.toStdString();
    EXPECT_FALSE(text.contains(kDigestXyz)) << text.toStdString();
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_TRUE(Entries()[0].startsWith("bob:"));
    EXPECT_EQ(User(), "bob");  // the name is still offered
}
