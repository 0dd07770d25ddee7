/*
 * Enciphers and deciphers text under a key derived from a pass phrase. Encrypt draws a new salt
 * and IV and writes them in front of the ciphertext; TryDecrypt cuts them off and repeats the
 * derivation with that salt. TryDecrypt returns the reason for a failure, while Encrypt and
 * Decrypt log it and return a null text.
 */
#include "engine/platform/EncryptionUtils.h"

#include "engine/platform/OpenSsl.h"
#include "engine/platform/Rijndael256.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtDebug>

namespace {
// 256 / 8 = 32 bytes, the length of the key, the salt and the IV alike.
constexpr int Bytes = EncryptionUtils::Keysize / 8;
}

QByteArray EncryptionUtils::Generate256BitsOfRandomEntropy()
{
    // fillRange counts 32-bit words, so 32 / 4 = 8 of them fill the buffer exactly.
    QByteArray bytes(Bytes, '\0');
    // The system generator is the operating system's cryptographically secure source.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), Bytes / 4);
    return bytes;
}

QByteArray EncryptionUtils::DeriveKey(const QString& passPhrase, const QByteArray& salt)
{
    // The UTF-8 bytes feed the derivation, so another encoding would give another key for
    // non-ASCII phrases.
    const QByteArray pass = passPhrase.toUtf8();
    const OpenSsl* ssl = OpenSsl::Get();
    QByteArray key(Bytes, '\0');
    if (!ssl || ssl->pbkdf2HmacSha1(pass.constData(), static_cast<int>(pass.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                               DerivationIterations, Bytes, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

QString EncryptionUtils::Encrypt(const QString& plainText, const QString& passPhrase)
{
    const QByteArray salt = Generate256BitsOfRandomEntropy();
    const QByteArray iv = Generate256BitsOfRandomEntropy();
    Result<QByteArray> cipher = Rijndael256::EncryptCbc(DeriveKey(passPhrase, salt), iv, plainText.toUtf8());
    if (!cipher) {
        qCritical().noquote() << "Encrypt: " + cipher.Error();
        return {};
    }
    return QString::fromLatin1((salt + iv + cipher.Value()).toBase64());
}

Result<QString> EncryptionUtils::TryDecrypt(const QString& cipherText, const QString& passPhrase)
{
    using R = Result<QString>;
    // Strict decoding refuses stray characters that the default mode would skip; blanks around the
    // text are trimmed first.
    const auto decoded =
        QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return R::Fail("the text is not Base64");
    const QByteArray& all = decoded.decoded;
    // Padding adds at least one byte, so even an empty text fills one block after the 64 bytes of
    // salt and IV.
    if (all.size() < 2 * Bytes + Rijndael256::BlockSize) return R::Fail("the text is too short");
    const QByteArray salt = all.left(Bytes);
    const QByteArray iv = all.mid(Bytes, Bytes);
    Result<QByteArray> plain = Rijndael256::DecryptCbc(DeriveKey(passPhrase, salt), iv, all.mid(2 * Bytes));
    if (!plain) return R::Fail(plain.Error());
    // A wrong key can leave valid padding by chance, and this check can still catch it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(plain.Value());
    if (utf8.hasError()) return R::Fail("the deciphered bytes are not UTF-8");
    return text;
}

QString EncryptionUtils::Decrypt(const QString& cipherText, const QString& passPhrase)
{
    Result<QString> text = TryDecrypt(cipherText, passPhrase);
    if (text) return text.Value();
    qWarning().noquote() << "Decrypt: " + text.Error();
    return {};
}
