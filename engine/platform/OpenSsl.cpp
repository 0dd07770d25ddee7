/*
 * Loads libcrypto and looks up its functions on the first Get(), then hands out one shared table
 * for the rest of the run. The outcome is kept in function statics: after a failure each later
 * call returns null without another try.
 */
#include "engine/platform/OpenSsl.h"

#include <QLibrary>
#include <QtDebug>

namespace {
// Call is deduced from the member passed in, so the pointer gets the type that the OpenSSL headers
// declare.
template <typename Call>
bool Resolve(QLibrary& library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(library.resolve(name));
    return call != nullptr;
}

OpenSsl Load(QString& error)
{
    OpenSsl ssl;
    QLibrary library(QStringLiteral("crypto"), OPENSSL_SHLIB_VERSION);  // stays loaded
    if (!library.load()) {
        error = library.errorString();
        return ssl;
    }
    // The chain stops at the first missing function, so errorString() below speaks of that one.
    const bool all = Resolve(library, "RAND_bytes", ssl.randBytes) &&
                     Resolve(library, "PKCS5_PBKDF2_HMAC_SHA1", ssl.pbkdf2HmacSha1) &&
                     Resolve(library, "EVP_aes_256_gcm", ssl.aes256Gcm) &&
                     Resolve(library, "EVP_CIPHER_CTX_new", ssl.ctxNew) &&
                     Resolve(library, "EVP_CIPHER_CTX_free", ssl.ctxFree) &&
                     Resolve(library, "EVP_CIPHER_CTX_ctrl", ssl.ctxCtrl) &&
                     Resolve(library, "EVP_EncryptInit_ex", ssl.encryptInit) &&
                     Resolve(library, "EVP_EncryptUpdate", ssl.encryptUpdate) &&
                     Resolve(library, "EVP_EncryptFinal_ex", ssl.encryptFinal) &&
                     Resolve(library, "EVP_DecryptInit_ex", ssl.decryptInit) &&
                     Resolve(library, "EVP_DecryptUpdate", ssl.decryptUpdate) &&
                     Resolve(library, "EVP_DecryptFinal_ex", ssl.decryptFinal);
    if (!all) error = library.errorString();
    return ssl;
}
}

const OpenSsl* OpenSsl::Get()
{
    // Declared before `ssl`, because Load() writes to it while `ssl` is being initialised.
    static QString error;
    static const OpenSsl ssl = Load(error);
    if (!error.isEmpty()) {
        static const bool said = [] {
            qWarning().noquote() << "OpenSSL's libcrypto not loaded:" << error;
            return true;
        }();
        Q_UNUSED(said);
        return nullptr;
    }
    return &ssl;
}
