/*
 * Checks the 32-byte-block cipher in CBC mode three ways: against stored answers, against
 * libmcrypt through McryptOracle, and on input it has to refuse. The first two go in both
 * directions, and decryption starts from the reference bytes rather than from our own output, so
 * an error mirrored in both directions cannot cancel itself out.
 */
#include "engine/platform/Rijndael256.h"
#include "tests/engine/platform/McryptOracle.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Values wrap to a byte: with step 7 and start 1 the last of 32 bytes is 7 * 31 + 1 = 218.
QByteArray Pattern(int n, int step, int start)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>(start + i * step);
    return b;
}
QByteArray Letters(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>('A' + i % 26);
    return b;
}
}

// Made once with libmcrypt "rijndael-256" in CBC mode over PKCS7-padded text: key byte i is
// 7i + 1, IV byte i is 0xa0 + i, the text is "ABC..." of the given length.
TEST(Rijndael256, KnownAnswersFromLibmcrypt)
{
    struct Row {
        int length;
        const char* cipherHex;
    };
    // The lengths sit around the block edge. Padding is always added, so 0 gives one whole block
    // of it, 31 gets a single byte, 32 spills into a second block, and 100 is filled up with 28
    // bytes to 128, which is four blocks.
    const Row rows[] = {
        {0, "4eeb87c17b66a9d8b256a89896244a52f284473564aa6760730d62faf5840877"},
        {31, "8e83f9c7a11a7e994675139a1c1b62cb75ae7a73fc361680ae129422d302ebe0"},
        {32,
         "e2a706939edd7b7ca4aeb30d19816c9459ecc0f569133ef750dbaab5b103036d"
         "0054a5d070fe7d288f9181ced0768f9746cbf6f029ee89c038f39c173f173bac"},
        {100,
         "e2a706939edd7b7ca4aeb30d19816c9459ecc0f569133ef750dbaab5b103036d"
         "6f98a5cc644f0bf25722a9a38d861b1ff395c285595b3ed7749585090873c863"
         "cd759434612feb929cd06719fa8d2be06280f5cbd9e248540ce6bb8bc17b2db1"
         "f3bf16397e2a759a80bc0d6bc67fceb7b7461a74ab891032eed3a47839a8931d"},
    };
    const QByteArray key = Pattern(32, 7, 1);
    const QByteArray iv = Pattern(32, 1, 0xa0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        const QByteArray expected = QByteArray::fromHex(row.cipherHex);
        auto cipher = Rijndael256::EncryptCbc(key, iv, Letters(row.length));
        ASSERT_TRUE(cipher.Ok());
        EXPECT_EQ(cipher->toHex(), expected.toHex());
        auto plain = Rijndael256::DecryptCbc(key, iv, expected);
        ASSERT_TRUE(plain.Ok()) << plain.Error().toStdString();
        EXPECT_EQ(plain.Value(), Letters(row.length));
    }
}

TEST(Rijndael256, MatchesLibmcryptOnRandomKeysAndLengths)
{
    // The fixed seed makes a failing length repeat with the same key, IV and text on the next run.
    std::mt19937 random(20261226);
    auto bytes = [&](int n) {
        QByteArray b(n, '\0');
        for (auto& c : b) c = static_cast<char>(random() & 0xff);
        return b;
    };
    // Up to 130 the text crosses the block edges at 32, 64, 96 and 128, so outputs of one to five
    // blocks are compared.
    for (int length = 0; length <= 130; ++length) {
        SCOPED_TRACE(length);
        const QByteArray key = bytes(32), iv = bytes(32), plain = bytes(length);
        const QByteArray reference = McryptOracle::EncryptCbc(key, iv, plain);
        // Even an empty text enciphers to a full block, so an empty reference can only mean that
        // the oracle failed.
        ASSERT_FALSE(reference.isEmpty());
        EXPECT_EQ(Rijndael256::EncryptCbc(key, iv, plain).Value(), reference);
        EXPECT_EQ(Rijndael256::DecryptCbc(key, iv, reference).Value(), plain);
    }
}

TEST(Rijndael256, RefusesWrongSizesAndBadPadding)
{
    const QByteArray key(32, 'k'), iv(32, 'i');
    EXPECT_FALSE(Rijndael256::EncryptCbc(QByteArray(16, 'k'), iv, "x").Ok());
    EXPECT_FALSE(Rijndael256::EncryptCbc(key, QByteArray(16, 'i'), "x").Ok());
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, {}).Ok());
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, QByteArray(31, 'c')).Ok());
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, QByteArray(33, 'c')).Ok());
    // A block deciphering to padding 0 or above 32 is not ours.
    const QByteArray cipher = Rijndael256::EncryptCbc(key, iv, QByteArray(32, 'p')).Value();
    // The first block alone deciphers to 32 letters 'p'. The last one is read as the padding
    // length, and 'p' is 112, far above 32.
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, cipher.left(32)).Ok());
    // A wrong key is noticed only through the padding, and a random one would pass by luck about
    // once in 256 tries. Key, IV and text are fixed here, so the outcome is the same on every run.
    EXPECT_FALSE(Rijndael256::DecryptCbc(QByteArray(32, 'K'), iv, cipher).Ok());
}
