// A thousand damaged "LoginCredentials.txt" files, each from its own seed: a file of random
// bytes used to fill the name field and the list with garbage and show eight password dots.
#include "tests/login/LoginFixture.h"
#include "tests/support/DamagedBytes.h"

#include "engine/widgets/InputField.h"
#include "login/RememberedNamesList.h"

#include <QRegularExpression>

namespace {
const QString kDigest = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");

// Text a person could have typed as a name: no control, format or unassigned character.
bool PrintableText(const QString& text)
{
    if (text.trimmed().isEmpty()) return false;
    // Going by code points keeps a surrogate pair together. Read as single QChars, its halves
    // would have the category Other_Surrogate and a valid character would be refused.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // U+FFFD, which stands in for bytes that are not valid UTF-8, has a symbol category, so it
        // needs a test of its own.
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || category == QChar::Other_PrivateUse ||
            category == QChar::Other_NotAssigned || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || c == 0xFFFD)
            return false;
    }
    return true;
}

class RememberedSignInsFuzzTest : public LoginFixture {
protected:
    // Seals a digest with the key from the fixture's key store. FetchKey has to call back before
    // it returns, because Protect needs the key on the following line.
    QString Sealed(const QString& digest)
    {
        RememberedSignIns store(FilePath());
        RememberedSignIns::FetchKey(*keys, [&](Result<QByteArray> key) { store.SetKey(key.Value()); });
        return store.Protect(digest).Value();
    }
};

TEST_F(RememberedSignInsFuzzTest, ADamagedFileNeverPutsAnythingButARememberedNameInTheForm)
{
    // The entries cover the forms an entry may take: sealed digest, plain digest, name alone, and
    // digest without a length. They are built once, so all seeds damage the same bytes.
    const QStringList good = {"alex.trainee:" + Sealed(kDigest) + ":12", "Zo\u00eb M\u00fcller:" + kDigest + ":8",
                              "sam@example.org:" + Sealed(kDigest) + ":5", "riley", "olivia:" + kDigest};
    const QByteArray original = good.join(',').toUtf8();
    static const QRegularExpression zeros("^0{1,9999}$");
    int intactFiles = 0, emptyForms = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        // A failure names its seed, which is enough to build the same damaged file again.
        SCOPED_TRACE(seed);
        const QByteArray damaged = DamagedBytes::Of(original, seed);
        if (damaged == original) ++intactFiles;
        WriteFile(damaged);
        // Cleared for each file, so the log check at the end of the round sees only this round's
        // lines.
        logs.clear();
        ASSERT_TRUE(OpenLoginScene()) << "the login screen is up";
        StepFrames(1);

        // Line breaks at the end of the file are not part of the last entry, so they are removed
        // before the pieces are compared.
        QByteArray lastTrimmed = damaged;
        while (lastTrimmed.endsWith('\n') || lastTrimmed.endsWith('\r')) lastTrimmed.chop(1);
        const QList<QByteArray> pieces = lastTrimmed.split(',');
        QStringList expectedIntact;  // the original entries that came through byte for byte
        // An entry found twice is expected once. If the damage removes a comma, the two joined
        // entries match neither original, so neither is expected.
        for (const QByteArray& piece : pieces)
            if (good.contains(QString::fromUtf8(piece)) && !expectedIntact.contains(QString::fromUtf8(piece)))
                expectedIntact << QString::fromUtf8(piece);

        QStringList shown;
        for (const QString& entry : login->savedCredentials) shown << RememberedEntry::Parse(entry).user;
        for (const QString& name : shown) {
            ASSERT_TRUE(PrintableText(name)) << name.toStdString();
            // The name must fill the whole piece or be followed by a colon: from "riley", a
            // shortened "rile" would fail both tests.
            const bool inFile = std::any_of(pieces.begin(), pieces.end(), [&](const QByteArray& piece) {
                return piece == name.toUtf8() || piece.startsWith(name.toUtf8() + ":");
            });
            ASSERT_TRUE(inFile) << "a name only as the file spells it: " << name.toStdString();
        }
        // The check goes one way only, as a damaged entry can still read correctly, for example
        // when one letter of a name has become another.
        for (const QString& entry : expectedIntact)
            EXPECT_TRUE(login->savedCredentials.contains(entry)) << "an intact entry stays: " << entry.toStdString();

        const QString user = login->view.userNameInput->Text();
        const QString password = login->view.passwordInput->Text();
        if (shown.isEmpty()) {
            ++emptyForms;
            EXPECT_EQ(user, "");
            EXPECT_EQ(password, "");
        } else {
            // The form is filled from the first entry that was kept. Besides an empty field, the
            // password may only be one of the two placeholders, the word "password" or a row of
            // zeros.
            EXPECT_EQ(user, shown.first());
            EXPECT_TRUE(password.isEmpty() || password == "password" || zeros.match(password).hasMatch())
                << password.size();
        }
        if (login->currentSavedPassword) {
            EXPECT_TRUE(RememberedSignIns::IsPlainDigest(*login->currentSavedPassword));
        }
        // Index 3 is "riley", which has no digest and so nothing to sign in with.
        if (!login->savedCredentials.isEmpty() && good.contains(login->savedCredentials.first()) &&
            good.indexOf(login->savedCredentials.first()) != 3) {
            EXPECT_EQ(login->currentSavedPassword.value_or(""), kDigest) << "an intact entry still signs in";
        }
        login->OnClickUsername();
        // The order must match too, not just the set of names.
        EXPECT_EQ(login->autocompleteDropdown->ShownNames(), shown.isEmpty() ? QStringList() : shown);
        for (const QString& line : logs)
            for (const QString& entry : good)
                ASSERT_FALSE(line.contains(RememberedEntry::Parse(entry).user)) << "no content in the log";
    }
    // These counts guard the test itself: under 20 of 1000 files may come through unchanged, and
    // the branch for an empty form must have run at least once.
    EXPECT_LT(intactFiles, 20) << "the damage reaches nearly every file";
    EXPECT_GT(emptyForms, 0);
}
}  // namespace
