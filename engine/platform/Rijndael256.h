#pragma once
// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds), and CBC with
// PKCS7 padding over it. AES fixes the block at 128 bits, so no library we use offers this
// block size; the enciphered session store needs it because the service reads that format.
#include "engine/core/Result.h"

#include <QByteArray>

#include <array>
#include <cstdint>

class Rijndael256 {
public:
    static constexpr int BlockSize = 32;
    static constexpr int KeySize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    // key: exactly KeySize bytes (APP_ASSERT otherwise; the schedule is then all zero).
    explicit Rijndael256(const QByteArray& key);

    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC over whole blocks after PKCS7 padding (1..32 bytes, a full block when aligned).
    static Result<QByteArray> EncryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain);
    // Fails on a wrong key or IV size, a length that is not whole blocks, or bad padding.
    static Result<QByteArray> DecryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher);

private:
    static constexpr int Rounds = 14;
    std::array<Block, Rounds + 1> _roundKeys{};
};
