/*
 * Implements Rijndael with 32-byte blocks and a 32-byte key, and CBC mode on top of it. The
 * constructor spreads the key into Rounds + 1 round keys; EncryptBlock() and DecryptBlock() then
 * take one block through the rounds, forwards or in reverse. EncryptCbc() and DecryptCbc() check
 * the sizes, build a cipher and chain the blocks, adding padding on one side and checking it on
 * the other. The S-boxes are computed at first use and shared by all instances. AES has 16-byte
 * blocks, so its output cannot be exchanged with this one.
 */
#include "engine/platform/Rijndael256.h"

#include "engine/core/Assert.h"

#include <algorithm>

namespace {
using Block = Rijndael256::Block;
constexpr int Nb = 8;  // columns of the state
constexpr int Nk = 8;  // words of the key
// Row r of the state moves left by Shift[r] columns; these are the offsets for Nb = 8.
constexpr int Shift[4] = {0, 1, 3, 4};

struct Tables {
    std::uint8_t sbox[256];
    std::uint8_t inv[256];
};

// Doubles x in GF(2^8): a bit shifted out at the top is folded back in with 0x1b, so 0x80 becomes
// 0x1b.
std::uint8_t XTime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Shift-and-add multiplication in which adding is XOR: 3 times 3 is 3 ^ 6 = 5.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t p = 0;
    while (b) {
        if (b & 1) p ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return p;
}

// The S-box from its definition: the multiplicative inverse in GF(2^8), then the affine map.
Tables MakeTables()
{
    Tables t{};
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse and keeps 0, so its S-box entry is 0x63.
        std::uint8_t invX = 0;
        for (int y = 1; x && y < 256; ++y)
            if (Mul(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1)
                invX = static_cast<std::uint8_t>(y);
        std::uint8_t s = invX;
        // XORs in the inverse rotated left by 1 to 4 bits. For x = 1 that makes 0x1f, and 0x63 on
        // top gives 0x7c.
        for (int i = 1; i <= 4; ++i) s ^= static_cast<std::uint8_t>((invX << i) | (invX >> (8 - i)));
        s ^= 0x63;
        t.sbox[x] = s;
        t.inv[s] = static_cast<std::uint8_t>(x);
    }
    return t;
}

const Tables& T()
{
    static const Tables tables = MakeTables();
    return tables;
}

// The state is column-major: byte 4c + r is row r of column c, as the input bytes come.
void AddRoundKey(Block& s, const Block& k)
{
    for (int i = 0; i < Rijndael256::BlockSize; ++i) s[i] ^= k[i];
}

void SubBytes(Block& s, const std::uint8_t* box)
{
    for (auto& b : s) b = box[b];
}

void ShiftRows(Block& s, bool inverse)
{
    Block out;
    for (int c = 0; c < Nb; ++c)
        for (int r = 0; r < 4; ++r) {
            // Adding Nb keeps the index from going negative, where % would give a negative result.
            // Row 2 of column 0 comes from column 3, or from column 5 in the inverse.
            const int from = inverse ? (c - Shift[r] + Nb) % Nb : (c + Shift[r]) % Nb;
            out[4 * c + r] = s[4 * from + r];
        }
    s = out;
}

void MixColumns(Block& s, bool inverse)
{
    const std::uint8_t m[4] = {
        static_cast<std::uint8_t>(inverse ? 0x0e : 0x02), static_cast<std::uint8_t>(inverse ? 0x0b : 0x03),
        static_cast<std::uint8_t>(inverse ? 0x0d : 0x01), static_cast<std::uint8_t>(inverse ? 0x09 : 0x01)};
    for (int c = 0; c < Nb; ++c) {
        std::uint8_t* col = &s[4 * c];
        // A copy is needed, since each of the four new bytes depends on all four old ones.
        const std::uint8_t a[4] = {col[0], col[1], col[2], col[3]};
        for (int r = 0; r < 4; ++r)
            col[r] =
                Mul(a[r], m[0]) ^ Mul(a[(r + 1) % 4], m[1]) ^ Mul(a[(r + 2) % 4], m[2]) ^ Mul(a[(r + 3) % 4], m[3]);
    }
}
}

Rijndael256::Rijndael256(const QByteArray& key)
{
    // The CBC functions test the key size themselves before they build a cipher.
    APP_ASSERT(key.size() == KeySize, return );
    constexpr int words = Nb * (Rounds + 1);
    std::uint8_t w[words][4];
    for (int i = 0; i < Nk; ++i)
        for (int j = 0; j < 4; ++j) w[i][j] = static_cast<std::uint8_t>(key[4 * i + j]);
    std::uint8_t rcon = 1;
    for (int i = Nk; i < words; ++i) {
        std::uint8_t t[4] = {w[i - 1][0], w[i - 1][1], w[i - 1][2], w[i - 1][3]};
        // Every eighth word is rotated by one byte, substituted and mixed with the round constant;
        // `first` saves the byte that t[0] overwrites.
        if (i % Nk == 0) {
            const std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(T().sbox[t[1]] ^ rcon);
            t[1] = T().sbox[t[2]];
            t[2] = T().sbox[t[3]];
            t[3] = T().sbox[first];
            rcon = XTime(rcon);
        } else if (i % Nk == 4) {
            for (auto& b : t) b = T().sbox[b];
        }
        for (int j = 0; j < 4; ++j) w[i][j] = w[i - Nk][j] ^ t[j];
    }
    // A round key takes Nb words, as wide as the state, so round key 0 is the cipher key itself.
    for (int r = 0; r <= Rounds; ++r)
        for (int c = 0; c < Nb; ++c)
            for (int j = 0; j < 4; ++j) _roundKeys[r][4 * c + j] = w[Nb * r + c][j];
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    // Working on a copy lets `in` and `out` be the same memory, which EncryptCbc() relies on.
    Block s;
    std::copy(in, in + BlockSize, s.begin());
    AddRoundKey(s, _roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        SubBytes(s, T().sbox);
        ShiftRows(s, false);
        // The last round leaves the column mixing out, and DecryptBlock() skips its inverse to
        // match.
        if (round != Rounds) MixColumns(s, false);
        AddRoundKey(s, _roundKeys[round]);
    }
    std::copy(s.begin(), s.end(), out);
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    Block s;
    std::copy(in, in + BlockSize, s.begin());
    AddRoundKey(s, _roundKeys[Rounds]);
    // Undoes the rounds from the last to the first. The key is removed before the columns are
    // unmixed, the reverse of the order in EncryptBlock().
    for (int round = Rounds - 1; round >= 0; --round) {
        ShiftRows(s, true);
        SubBytes(s, T().inv);
        AddRoundKey(s, _roundKeys[round]);
        if (round != 0) MixColumns(s, true);
    }
    std::copy(s.begin(), s.end(), out);
}

Result<QByteArray> Rijndael256::EncryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    if (key.size() != KeySize || iv.size() != BlockSize) return Result<QByteArray>::Fail("wrong key or IV size");
    const Rijndael256 cipher(key);
    // Between 1 and 32: 5 bytes of text get 27 bytes of value 27, and a text of whole blocks, or
    // an empty one, gets a full block more. Decryption can therefore count on padding being there.
    const int pad = BlockSize - static_cast<int>(plain.size() % BlockSize);
    QByteArray data = plain + QByteArray(pad, static_cast<char>(pad));
    auto* bytes = reinterpret_cast<std::uint8_t*>(data.data());
    const auto* chain = reinterpret_cast<const std::uint8_t*>(iv.constData());
    for (qsizetype at = 0; at < data.size(); at += BlockSize) {
        for (int i = 0; i < BlockSize; ++i) bytes[at + i] ^= chain[i];
        cipher.EncryptBlock(bytes + at, bytes + at);
        // The block just encrypted is XORed into the next one; the IV does this for the first.
        chain = bytes + at;
    }
    return data;
}

Result<QByteArray> Rijndael256::DecryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipherText)
{
    using R = Result<QByteArray>;
    if (key.size() != KeySize || iv.size() != BlockSize) return R::Fail("wrong key or IV size");
    if (cipherText.isEmpty() || cipherText.size() % BlockSize != 0) return R::Fail("not whole cipher blocks");
    const Rijndael256 cipher(key);
    // The output has its own buffer because each ciphertext block is needed once more, to unchain
    // the block after it.
    QByteArray out(cipherText.size(), '\0');
    const auto* in = reinterpret_cast<const std::uint8_t*>(cipherText.constData());
    auto* plain = reinterpret_cast<std::uint8_t*>(out.data());
    const auto* chain = reinterpret_cast<const std::uint8_t*>(iv.constData());
    for (qsizetype at = 0; at < cipherText.size(); at += BlockSize) {
        cipher.DecryptBlock(in + at, plain + at);
        for (int i = 0; i < BlockSize; ++i) plain[at + i] ^= chain[i];
        chain = in + at;
    }
    // The last byte tells the padding length, read as unsigned; the check for empty input above
    // ensures there is one.
    const int pad = static_cast<std::uint8_t>(out.back());
    if (pad < 1 || pad > BlockSize) return R::Fail("bad padding");
    for (int i = 1; i <= pad; ++i)
        if (static_cast<std::uint8_t>(out[out.size() - i]) != pad) return R::Fail("bad padding");
    out.chop(pad);
    return out;
}
