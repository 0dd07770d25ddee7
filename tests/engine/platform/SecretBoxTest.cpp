/*
 * Checks that SecretBox gives back what it sealed, as text free of ':' and ',', and refuses wrong
 * keys and altered data, and that MemoryKeyStore reports success and failure through its
 * callbacks. The store's callbacks write to locals that are checked on the next line, so they have
 * to run before Read or Write returns.
 */
#include "engine/platform/KeyStore.h"
#include "engine/platform/SecretBox.h"

#include <gtest/gtest.h>

TEST(SecretBox, SealsAndOpensWithoutSeparatorCharacters)
{
    const QByteArray key = SecretBox::NewKey();
    ASSERT_EQ(key.size(), SecretBox::KeySize);
    const QByteArray digest = "5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8";
    auto sealed = SecretBox::Seal(key, digest);
    ASSERT_TRUE(sealed.Ok());
    EXPECT_FALSE(sealed->contains(':'));
    EXPECT_FALSE(sealed->contains(','));
    EXPECT_FALSE(sealed->contains(digest));
    auto opened = SecretBox::Open(key, sealed.Value());
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.Value(), digest);
    EXPECT_NE(SecretBox::Seal(key, digest).Value(), sealed.Value()) << "a fresh nonce every time";
}

TEST(SecretBox, RejectsWrongKeysTamperingAndGarbage)
{
    const QByteArray key = SecretBox::NewKey();
    QByteArray sealed = SecretBox::Seal(key, "secret").Value();
    EXPECT_FALSE(SecretBox::Open(SecretBox::NewKey(), sealed).Ok());
    QByteArray raw = QByteArray::fromBase64(sealed);
    // The bit is flipped in the decoded bytes and the result encoded again, so the text stays
    // valid base64 and Open has to notice the changed content itself.
    raw[raw.size() / 2] = static_cast<char>(raw[raw.size() / 2] ^ 1);
    EXPECT_FALSE(SecretBox::Open(key, raw.toBase64()).Ok());
    // The last entry is valid base64 too: its 40 characters decode to 30 bytes, so it has to fail
    // on content, not on format.
    for (const char* bad : {"", "abc", "!!!notbase64!!!", "5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8"})
        EXPECT_FALSE(SecretBox::Open(key, bad).Ok()) << bad;
    EXPECT_FALSE(SecretBox::Seal("short", "x").Ok());
}

TEST(MemoryKeyStore, ReadsWhatWasWrittenAndFailsWhenUnavailable)
{
    MemoryKeyStore store;
    bool wrote = false;
    store.Write("k", "v", [&](Status s) { wrote = s.Ok(); });
    EXPECT_TRUE(wrote);
    QByteArray value;
    store.Read("k", [&](Result<QByteArray> r) { value = r.Ok() ? r.Value() : QByteArray(); });
    EXPECT_EQ(value, "v");
    store.available = false;
    bool failed = false;
    store.Read("k", [&](Result<QByteArray> r) { failed = !r.Ok(); });
    EXPECT_TRUE(failed);
}
