#pragma once
// The cipher of the enciphered session store, in the format the service deciphers: Base64
// of salt (32 bytes) || IV (32 bytes) || Rijndael-256 CBC ciphertext with PKCS7 padding,
// under a key derived from the pass phrase with PBKDF2-HMAC-SHA1.
#include "engine/core/Result.h"

#include <QByteArray>
#include <QString>

class EncryptionUtils {
public:
    static constexpr int Keysize = 256;  // bits of the key and of the cipher block
    static constexpr int DerivationIterations = 1000;

    static QString Encrypt(const QString& plainText, const QString& passPhrase);
    // The inverse, as the service applies it; a null text (and a log line) when the text is
    // not in the format or the pass phrase is wrong.
    static QString Decrypt(const QString& cipherText, const QString& passPhrase);
    static Result<QString> TryDecrypt(const QString& cipherText, const QString& passPhrase);

    static QByteArray Generate256BitsOfRandomEntropy();
    static QByteArray DeriveKey(const QString& passPhrase, const QByteArray& salt);
};
