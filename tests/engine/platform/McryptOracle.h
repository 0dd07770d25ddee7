#pragma once
// libmcrypt's "rijndael-256" in CBC mode, the reference the cipher is checked against.
// Only the tests link it.
#include <QByteArray>

#include <mcrypt.h>

namespace McryptOracle {
// PKCS7-pads plain to whole 32-byte blocks, then enciphers it with libmcrypt.
inline QByteArray EncryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    const int pad = 32 - static_cast<int>(plain.size() % 32);
    QByteArray data = plain + QByteArray(pad, static_cast<char>(pad));
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    if (td == MCRYPT_FAILED) return {};
    QByteArray ivCopy = iv;
    QByteArray keyCopy = key;
    if (mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()) < 0 ||
        mcrypt_generic(td, data.data(), static_cast<int>(data.size())) != 0)
        data.clear();
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}
}
