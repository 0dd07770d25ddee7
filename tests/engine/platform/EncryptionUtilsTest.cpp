/*
 * Texts are enciphered and read back under one fixed pass phrase, and the raw bytes are checked
 * for their layout: 32 bytes of salt, 32 of IV, then the cipher blocks, all in Base64. Since a
 * round trip alone would also pass with a wrong but symmetrical cipher, another test builds the
 * same layout with OpenSSL and McryptOracle and has EncryptionUtils read it. The remaining tests
 * cover damaged input and the form of the built-in pass phrase.
 */
#include "engine/platform/EncryptionUtils.h"
#include "engine/platform/SessionPassPhrase.h"
#include "tests/engine/platform/McryptOracle.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {
const QString kPass = QStringLiteral("Ab3dEf6hIj9kLm2nOp5qRs8tUv1wXy4z");

int ExpectedSize(int plainBytes)
{
    // A text of 31 bytes gives 31 / 32 + 1 = 1 block, but one of 32 bytes gives 2, because a full
    // block of padding follows it. The empty text still takes one block, 96 bytes in all with salt
    // and IV.
    const int blocks = plainBytes / 32 + 1;  // PKCS7 always adds 1..32 bytes
    return 32 + 32 + blocks * 32;
}
}

TEST(EncryptionUtils, FormatSizesAndFreshSaltAndIv)
{
    EXPECT_EQ(EncryptionUtils::Keysize, 256);
    EXPECT_EQ(EncryptionUtils::DerivationIterations, 1000);
    const QString texts[] = {QString(),        QStringLiteral("x"), QString(31, 'a'),
                             QString(32, 'b'), QString(200, 'c'),   QStringLiteral("{\"UserId\":\"ü-€-\\\"\"}")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString first = EncryptionUtils::Encrypt(text, kPass);
        const QString second = EncryptionUtils::Encrypt(text, kPass);
        const QByteArray raw = QByteArray::fromBase64(first.toLatin1());
        // The size follows the UTF-8 bytes, not the QString length: "ü" takes two bytes and "€"
        // three.
        EXPECT_EQ(raw.size(), ExpectedSize(static_cast<int>(text.toUtf8().size())));
        EXPECT_EQ(QString::fromLatin1(raw.toBase64()), first) << "standard Base64 with padding";
        EXPECT_NE(first, second);
        EXPECT_NE(raw.left(32), QByteArray::fromBase64(second.toLatin1()).left(32)) << "a fresh salt";
        EXPECT_NE(raw.mid(32, 32), raw.left(32)) << "the IV is its own draw";
        EXPECT_EQ(EncryptionUtils::Decrypt(first, kPass), text);
        EXPECT_EQ(EncryptionUtils::Decrypt(second, kPass), text);
    }
}

// A text enciphered independently (OpenSSL's PBKDF2 and libmcrypt's Rijndael-256) reads back.
TEST(EncryptionUtils, DeciphersWhatTheReferenceEnciphers)
{
    const QByteArray salt = EncryptionUtils::Generate256BitsOfRandomEntropy();
    const QByteArray iv = EncryptionUtils::Generate256BitsOfRandomEntropy();
    ASSERT_EQ(salt.size(), 32);
    QByteArray key(32, '\0');
    const QByteArray pass = kPass.toUtf8();
    // The literal 1000 rounds and 32 key bytes restate DerivationIterations and Keysize / 8, so a
    // change to either constant in EncryptionUtils makes this comparison fail.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()),
                                reinterpret_cast<const unsigned char*>(salt.constData()), 32, 1000, EVP_sha1(), 32,
                                reinterpret_cast<unsigned char*>(key.data())),
              1);
    EXPECT_EQ(EncryptionUtils::DeriveKey(kPass, salt), key);
    const QString text = QStringLiteral("{\"CapturedData\":{\"fTotalTime\":12.5},\"OrgId\":\"org-7\"}");
    const QByteArray cipher = McryptOracle::EncryptCbc(key, iv, text.toUtf8());
    EXPECT_EQ(EncryptionUtils::Decrypt(QString::fromLatin1((salt + iv + cipher).toBase64()), kPass), text);
}

TEST(EncryptionUtils, WrongPassPhraseOrDamagedTextGivesNoText)
{
    const QString cipher = EncryptionUtils::Encrypt(QStringLiteral("the session"), kPass);
    const QString other = QStringLiteral("Zz3dEf6hIj9kLm2nOp5qRs8tUv1wXy4z");
    // A wrong key can by chance leave bytes that look like valid padding, so TryDecrypt may report
    // success here. What must not happen is that the original text comes back.
    EXPECT_FALSE(EncryptionUtils::TryDecrypt(cipher, other).Ok() &&
                 EncryptionUtils::TryDecrypt(cipher, other).Value() == QStringLiteral("the session"));
    // The 64 bytes hold room for salt and IV but no cipher block. Cutting 8 Base64 characters from
    // the good text removes 6 of its 96 bytes, which leaves a last block that is not whole.
    for (const QString& bad : {QString(), QStringLiteral("   "), QStringLiteral("!!not base64!!"),
                               QString::fromLatin1(QByteArray(64, 'x').toBase64()), cipher.left(cipher.size() - 8)}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(EncryptionUtils::TryDecrypt(bad, kPass).Ok());
        EXPECT_TRUE(EncryptionUtils::Decrypt(bad, kPass).isNull());
    }
}

TEST(EncryptionUtils, PassPhraseComesFromTheBuildAsThirtyTwoLettersAndDigits)
{
    const QString pass = SessionPassPhrase();
    EXPECT_EQ(pass.size(), 32);
    // isLetterOrNumber also accepts letters outside ASCII, hence the second condition.
    for (QChar c : pass) EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << c.toLatin1();
}
