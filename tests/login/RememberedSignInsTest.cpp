/*
 * Checks how remembered sign-ins are read from and written to a comma-separated file, where an
 * entry is a name with an optional digest and length, split by colons. Each test has its own
 * temporary folder: it either writes raw bytes and loads them, or saves through the store and
 * looks at what reached the disk. The key is fetched from an in-memory key store and set on the
 * store object before digests can be sealed or opened. The tests cover strict reading, sealing
 * with and without a key, file permissions and a failed write.
 */
#include "login/RememberedSignIns.h"
#include "engine/platform/KeyStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RememberedSignInsTest : public ::testing::Test {
protected:
    // Opening for writing empties the file, so each call replaces the former content. The QFile
    // closes at the end of the function, so the bytes are on disk before the store loads them.
    void Write(const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray Read()
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order of declaration, and this one uses
    // dir.
    QString path = dir.filePath("LoginCredentials.txt");
    const QString digest = "5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8";
};
}

TEST_F(RememberedSignInsTest, BlankFilesHoldNoEntries)
{
    RememberedSignIns store(path);
    EXPECT_TRUE(store.Load().isEmpty()) << "absent file";
    // Pieces with nothing but spaces or line breaks are dropped, however many commas part them.
    for (const char* text : {"", ",", " , ,\r\n", "\n\n,,  "}) {
        Write(text);
        EXPECT_TRUE(store.Load().isEmpty()) << text;
    }
    Write("a::3,b::4\n");
    // The final line break does not become part of the last length.
    EXPECT_EQ(store.Load(), QStringList({"a::3", "b::4"}));
}

// The file may have been damaged by anything: an entry that does not read strictly is
// skipped, and its place (never its content) is logged.
TEST_F(RememberedSignInsTest, OnlyEntriesThatReadStrictlyAreKept)
{
    // 68 bytes give 92 Base64 characters. These were never sealed with a key, so only their size
    // and alphabet can let the entry through.
    const QString sealedShape = QString::fromLatin1(QByteArray(40 + 28, 's').toBase64());
    // Entries are bytes and not QStrings, so that broken UTF-8 can be written. Some literals are
    // split because a following letter such as "e" would be read as part of the hex escape, and
    // the one with a zero byte states its length, 6, or it would end at that byte.
    const struct {
        QByteArray entry;
        bool kept;
    } rows[] = {
        {"alex:" + digest.toLatin1() + ":8", true},
        {"alex", true},
        {"alex:", true},
        {"Zo\xc3\xab" " M\xc3\xbc" "ller:" + sealedShape.toLatin1() + ":12", true},
        {" spaced name ::0", true},
        {"alex:" + digest.toLatin1() + ":8:extra", false},
        {"alex:" + digest.toUpper().toLatin1() + ":8", false},
        {"alex:" + digest.left(39).toLatin1() + ":8", false},
        {"alex:c2VhbGVk:8", false},  // Base64, but not the size of a sealed digest
        {"alex:" + sealedShape.toLatin1() + "!:8", false},
        {"alex::-1", false},
        {"alex::12345", false},
        {"alex::8 ", false},
        {"alex::x", false},
        {"al\x01ex::8", false},
        {"al\xff" "ex::8", false},        // not UTF-8
        {"al\xc3" "ex::8", false},        // a cut sequence
        {"\xef\xbf\xbd::8", false},  // the replacement character
        {"al\xe2\x80\x8b" "ex::8", false},  // a zero-width (format) character
        {"alex\nbob::8", false},
        {"   ::8", false},
        {QByteArray(257, 'a') + "::8", false},
        {QByteArray("a\0b::8", 6), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry.toStdString());
        // The tested entry stands between two good ones, which shows that skipping it does not
        // affect its neighbours.
        Write("first::1," + row.entry + ",last::2");
        QStringList logged;
        // Installing a null handler restores Qt's default and returns the handler in use, which is
        // put back after loading.
        const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        // Qt takes a plain function pointer, so the lambda cannot capture; it reaches the list of
        // the current row through this static pointer.
        static QStringList* sink = nullptr;
        sink = &logged;
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { *sink << m; });
        const QStringList entries = RememberedSignIns(path).Load();
        // Put back before the assertions: a failing one leaves the test, and the handler would
        // then write to a list that no longer exists.
        qInstallMessageHandler(previous);
        if (row.kept) {
            ASSERT_EQ(entries.size(), 3);
            EXPECT_EQ(entries[1].toUtf8(), row.entry);
            EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').toStdString();
        } else {
            EXPECT_EQ(entries, QStringList({"first::1", "last::2"})) << "its neighbours stay";
            ASSERT_EQ(logged.size(), 1);
            // Places count from 1, so the middle entry is 2 of 3.
            EXPECT_EQ(logged[0], "LoginCredentials.txt: entry 2 of 3 cannot be read and is skipped");
        }
    }
}

TEST_F(RememberedSignInsTest, AnOversizedFileIsNotRead)
{
    // The file is 8 bytes over the limit and starts with a good entry, so an empty result means
    // that the whole file was refused and not just its long tail.
    Write("alex::8," + QByteArray(RememberedSignIns::LargestFile, 'a'));
    EXPECT_TRUE(RememberedSignIns(path).Load().isEmpty());
}

TEST_F(RememberedSignInsTest, SealsDigestsWithTheKeyStoreKeyAndReadsThemBack)
{
    MemoryKeyStore keys;
    RememberedSignIns store(path);
    // Starts as a failure, so the check below passes only if the callback has run and delivered a
    // key.
    Result<QByteArray> key = Result<QByteArray>::Fail("unset");
    RememberedSignIns::FetchKey(keys, [&](Result<QByteArray> k) { key = std::move(k); });
    ASSERT_TRUE(key.Ok());
    store.SetKey(key.Value());

    auto sealed = store.Protect(digest);
    ASSERT_TRUE(sealed.Ok());
    RememberedEntry e{"Ann@x.org", sealed.Value(), 8};
    ASSERT_TRUE(store.Save({e.ToText()}));
    EXPECT_FALSE(Read().contains(digest.toLatin1())) << "the digest never lands in the file in the clear";

    // A second store with a key fetched anew stands for the next start of the program. It can open
    // the digest only if the key store hands out the same key again.
    RememberedSignIns again(path);
    Result<QByteArray> sameKey = Result<QByteArray>::Fail("unset");
    RememberedSignIns::FetchKey(keys, [&](Result<QByteArray> k) { sameKey = std::move(k); });
    again.SetKey(sameKey.Value());
    // value(0) gives an empty string for an empty list, so a failed load ends in failed checks and
    // not in a crash.
    const RememberedEntry back = RememberedEntry::Parse(again.Load().value(0));
    EXPECT_EQ(back.user, "Ann@x.org");
    EXPECT_EQ(back.length, 8);
    EXPECT_EQ(again.DigestOf(back), digest);
}

TEST_F(RememberedSignInsTest, PlainDigestsAreAcceptedAndSealedOnTheNextWrite)
{
    MemoryKeyStore keys;
    RememberedSignIns store(path);
    RememberedSignIns::FetchKey(keys, [&](Result<QByteArray> k) { store.SetKey(k.Value()); });
    const QString plain = "bob:" + digest + ":5";
    EXPECT_EQ(store.DigestOf(RememberedEntry::Parse(plain)), digest);
    // Save does the sealing itself: the entry is passed in with its plain digest.
    ASSERT_TRUE(store.Save({plain}));
    const RememberedEntry written = RememberedEntry::Parse(QString::fromUtf8(Read()));
    // A changed digest part alone could be mere damage; that it still opens to the same digest,
    // checked below, shows that it was sealed.
    EXPECT_NE(written.digestPart, digest);
    EXPECT_EQ(written.length, 5);
    EXPECT_EQ(store.DigestOf(written), digest);
}

TEST_F(RememberedSignInsTest, WithoutAKeyStoreNothingIsSealed)
{
    MemoryKeyStore keys;
    keys.available = false;
    bool failed = false;
    // The failure arrives through the callback, so the flag also shows that the callback is run
    // when there is no key store.
    RememberedSignIns::FetchKey(keys, [&](Result<QByteArray> k) { failed = !k.Ok(); });
    EXPECT_TRUE(failed);
    RememberedSignIns store(path);
    EXPECT_FALSE(store.Protect(digest).Ok());
    // A digest part that cannot be opened gives no value, and its raw text is not handed on as a
    // digest.
    EXPECT_EQ(store.DigestOf(RememberedEntry::Parse("u:c2VhbGVk:3")), std::nullopt);
}

TEST_F(RememberedSignInsTest, WithoutAKeyAPlainDigestIsNotWrittenBackInTheClear)
{
    RememberedSignIns store(path);  // no key: the key store did not answer
    const QString sealedLooking = QString::fromLatin1(QByteArray(40 + 28, 'x').toBase64());  // another key's
    // Saving succeeds without a key: bob loses his digest but keeps his name, while ann's sealed
    // text is copied without being opened.
    ASSERT_TRUE(store.Save({"bob:" + digest + ":5", "ann:" + sealedLooking + ":7"}));
    const QString text = QString::fromUtf8(Read());
    EXPECT_FALSE(text.contains(digest)) << text.toStdString();
    const QStringList entries = store.Load();
    ASSERT_EQ(entries.size(), 2);
    const RememberedEntry bob = RememberedEntry::Parse(entries[0]);
    EXPECT_EQ(bob.user, "bob");  // the name is still offered
    EXPECT_EQ(store.DigestOf(bob), std::nullopt);
    EXPECT_EQ(entries[1], "ann:" + sealedLooking + ":7");  // sealed entries stay as they were
}

// The file holds the sealed digests: owner-only, also when an older file was not.
TEST_F(RememberedSignInsTest, WritesTheFileOwnerOnlyAndRepairsAnOlderMode)
{
    // Qt reports the rights of the current user in flags beside those of the owner, so a file
    // owned by the user running the test shows all four.
    const auto ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    RememberedSignIns store(path);
    ASSERT_TRUE(store.Save({"a::3"}));
    EXPECT_EQ(QFile::permissions(path), ownerOnly) << "a new file";

    // In octal these are 0644 and 0666: readable by everyone, then writable by everyone too.
    const std::vector<QFileDevice::Permissions> older = {
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther,
    };
    for (const auto mode : older) {
        // The file exists from the save above, so this gives it the older mode that the next save
        // has to tighten.
        ASSERT_TRUE(QFile::setPermissions(path, mode));
        ASSERT_TRUE(store.Save({"b::4", "a::3"}));
        EXPECT_EQ(QFile::permissions(path), ownerOnly) << int(mode);
        EXPECT_EQ(Read(), "b::4,a::3");
    }
}

TEST_F(RememberedSignInsTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    Write("a::3");
    // Save does not create missing folders; it returns false.
    RememberedSignIns inMissingFolder(dir.filePath("no/such/folder/LoginCredentials.txt"));
    EXPECT_FALSE(inMissingFolder.Save({"b::4"}));
    EXPECT_EQ(Read(), "a::3");
}
