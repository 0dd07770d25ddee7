#pragma once
// The calls of OpenSSL's libcrypto that the ciphers make. The library is large and start-up
// needs none of it, so it is loaded with the first call rather than with the program.
#include <openssl/evp.h>
#include <openssl/rand.h>

struct OpenSsl {
    decltype(&::RAND_bytes) randBytes = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC_SHA1) pbkdf2HmacSha1 = nullptr;
    decltype(&::EVP_aes_256_gcm) aes256Gcm = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) ctxNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) ctxFree = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) ctxCtrl = nullptr;
    decltype(&::EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&::EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&::EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&::EVP_DecryptInit_ex) decryptInit = nullptr;
    decltype(&::EVP_DecryptUpdate) decryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) decryptFinal = nullptr;

    // Null when the library or one of its calls is missing (said once in the log).
    static const OpenSsl* Get();
};
