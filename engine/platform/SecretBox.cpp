/*
 * Seals bytes with AES-256-GCM and opens them again, using the OpenSSL functions reached through
 * OpenSsl::Get. Seal draws a fresh nonce, encrypts, and packs nonce, ciphertext and tag into
 * Base64; Open splits them at the same fixed offsets and returns the plain bytes only after the
 * tag has matched. Both need the same 32-byte key, which NewKey can make.
 */
#include "engine/platform/SecretBox.h"

#include "engine/platform/OpenSsl.h"

#include <memory>

namespace {
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// Ties the sizes used for packing and splitting to the overhead that the header promises callers.
static_assert(NonceSize + TagSize == SecretBox::Overhead);
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(OpenSsl::ctxFree)>;
const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
unsigned char* U(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
}

QByteArray SecretBox::NewKey()
{
    const OpenSsl* ssl = OpenSsl::Get();
    QByteArray key(KeySize, '\0');
    // Failure is reported as an empty array, which Seal and Open then refuse for its size.
    if (!ssl || ssl->randBytes(U(key), KeySize) != 1) return {};
    return key;
}

Result<QByteArray> SecretBox::Seal(const QByteArray& key, const QByteArray& plain)
{
    if (key.size() != KeySize) return Result<QByteArray>::Fail("wrong key size");
    const OpenSsl* ssl = OpenSsl::Get();
    if (!ssl) return Result<QByteArray>::Fail("no cipher library");
    // GCM must not use a nonce twice under one key, so each call draws a new one; it travels in
    // the clear in front of the ciphertext.
    QByteArray nonce(NonceSize, '\0');
    if (ssl->randBytes(U(nonce), NonceSize) != 1) return Result<QByteArray>::Fail("no random bytes");
    Ctx ctx(ssl->ctxNew(), ssl->ctxFree);
    // GCM does not pad, so the ciphertext is as long as the plain text.
    QByteArray out(plain.size(), '\0');
    QByteArray tag(TagSize, '\0');
    int len = 0, total = 0;
    if (!ctx || ssl->encryptInit(ctx.get(), ssl->aes256Gcm(), nullptr, U(key), U(nonce)) != 1 ||
        ssl->encryptUpdate(ctx.get(), U(out), &len, U(plain), static_cast<int>(plain.size())) != 1)
        return Result<QByteArray>::Fail("encryption failed");
    total = len;
    // The tag exists only once encryption is finished, so it is fetched after the final step.
    if (ssl->encryptFinal(ctx.get(), U(out) + total, &len) != 1 ||
        ssl->ctxCtrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, U(tag)) != 1)
        return Result<QByteArray>::Fail("encryption failed");
    // Five plain bytes give 12 + 5 + 16 = 33 bytes, which is 44 Base64 characters.
    return (nonce + out + tag).toBase64();
}

Result<QByteArray> SecretBox::Open(const QByteArray& key, const QByteArray& sealedBase64)
{
    if (key.size() != KeySize) return Result<QByteArray>::Fail("wrong key size");
    const auto decoded = QByteArray::fromBase64Encoding(sealedBase64, QByteArray::AbortOnBase64DecodingErrors);
    // Exactly 28 bytes is accepted: that is a sealed empty value.
    if (!decoded || decoded.decoded.size() < NonceSize + TagSize) return Result<QByteArray>::Fail("not a sealed value");
    const QByteArray& all = decoded.decoded;
    const QByteArray nonce = all.left(NonceSize);
    const QByteArray body = all.mid(NonceSize, all.size() - NonceSize - TagSize);
    QByteArray tag = all.right(TagSize);
    const OpenSsl* ssl = OpenSsl::Get();
    if (!ssl) return Result<QByteArray>::Fail("no cipher library");
    Ctx ctx(ssl->ctxNew(), ssl->ctxFree);
    QByteArray out(body.size(), '\0');
    int len = 0;
    // The expected tag has to be set before the final step, which compares it.
    if (!ctx || ssl->decryptInit(ctx.get(), ssl->aes256Gcm(), nullptr, U(key), U(nonce)) != 1 ||
        ssl->decryptUpdate(ctx.get(), U(out), &len, U(body), static_cast<int>(body.size())) != 1 ||
        ssl->ctxCtrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, U(tag)) != 1)
        return Result<QByteArray>::Fail("decryption failed");
    int fin = 0;
    // A wrong key fails here as well as changed bytes. Until this succeeds, the contents of out
    // are unverified and must not be returned.
    if (ssl->decryptFinal(ctx.get(), U(out) + len, &fin) != 1)
        return Result<QByteArray>::Fail("sealed value was altered");
    out.resize(len + fin);
    return out;
}
