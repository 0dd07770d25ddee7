#pragma once
// Authenticated encryption of small secrets (AES-256-GCM through OpenSSL). The sealed form
// is Base64 of nonce + ciphertext + tag, so it holds neither ":" nor ",".
#include "engine/core/Result.h"

#include <QByteArray>

namespace SecretBox {
constexpr int KeySize = 32;
// What sealing adds to the plain bytes: the nonce (12) and the tag (16).
constexpr int Overhead = 12 + 16;
QByteArray NewKey();  // secure random
Result<QByteArray> Seal(const QByteArray& key, const QByteArray& plain);
Result<QByteArray> Open(const QByteArray& key, const QByteArray& sealedBase64);
}
