/*
 * Tests where the client keeps its files and how it protects them: which relative names are
 * accepted, owner-only permissions on the data folder, and saving documents without overwriting.
 * The tests work on real temporary folders, reached through the process-wide overrides in
 * AppFolders. These overrides must be cleared again at the end, or later tests would use a folder
 * that has been deleted.
 */
#include "engine/platform/AppFolders.h"
#include "engine/platform/SavedDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Gives a test its own data and downloads folders. root has to be declared first, because the two
// paths are built from it. On the way out the destructor body clears the overrides before root is
// destroyed and deletes the tree.
struct Folders {
    QTemporaryDir root;
    QString data = root.path() + "/data";
    QString downloads = root.path() + "/Downloads";
    Folders()
    {
        QDir().mkpath(data);
        QDir().mkpath(downloads);
        AppFolders::SetDataFolderOverride(data);
        AppFolders::SetDownloadsFolderOverride(downloads);
    }
    ~Folders()
    {
        AppFolders::SetDataFolderOverride({});
        AppFolders::SetDownloadsFolderOverride({});
    }
};

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

TEST(AppFolders, NameCheckKeepsRelativeNamesInTheirFolder)
{
    Folders f;
    QDir().mkpath(f.data + "/Media/a");
    // The link points to the temporary root, which lies above Media, so a name that passes through
    // it ends up outside although its text looks harmless.
    QFile::link(f.root.path(), f.data + "/Media/out");  // a link that leaves the folder
    const QString media = f.data + "/Media";
    struct Row {
        const char* name;
        bool safe;
    };
    // Accepted names need not exist yet, as "new/sub/file.wav" shows. The check is stricter than
    // asking where a name leads: "./x" and "a//b" stay inside the folder but are refused as well.
    // "out/x.png" fails because of the link on disk, not because of its spelling.
    const Row rows[] = {
        {"x.png", true},
        {"a/b/c.mp4", true},
        {"new/sub/file.wav", true},
        {"", false},
        {"../x", false},
        {"a/../../x", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"./x", false},
        {"a//b", false},
        {"a/.", false},
        {"out/x.png", false},
        {"out", false},
    };
    for (const Row& row : rows) EXPECT_EQ(AppFolders::IsSafeRelativeName(media, row.name), row.safe) << row.name;
    // This one cannot be a table row: a const char* would end at the zero character and be tested
    // as plain "a".
    EXPECT_FALSE(AppFolders::IsSafeRelativeName(media, QString("a") + QChar(0) + "b"));
}

namespace {
// The user flags are listed beside the owner flags because QFile::permissions reports both for a
// folder that belongs to the current user, and the tests compare the whole set for equality.
constexpr QFileDevice::Permissions kOpen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther;  // 0755
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;  // 0700
}

TEST(AppFolders, TheDataFolderAndItsFoldersAreMadeAndRepairedOwnerOnly)
{
    QTemporaryDir root;
    // Several levels are missing below root, so the test also covers parents that have to be
    // created on the way.
    const QString data = root.path() + "/share/VXO/vxoclient";
    AppFolders::SetDataFolderOverride(data);
    // This call creates the folder, so it must come before the permission checks.
    EXPECT_EQ(AppFolders::DataFolder(), data);
    EXPECT_EQ(QFile::permissions(data), kOwnerOnly) << "made owner-only";
    EXPECT_EQ(QFile::permissions(root.path() + "/share"), kOwnerOnly) << "so are the parents it had to make";
    EXPECT_TRUE(AppFolders::MakePrivatePath(data + "/Media/clips"));
    EXPECT_EQ(QFile::permissions(data + "/Media/clips"), kOwnerOnly);

    // An older run left them open to others; a start closes them again, links not followed.
    QDir().mkpath(root.path() + "/elsewhere");
    // The mode is set explicitly, so the comparison at the end does not depend on the umask of the
    // test run.
    QFile::setPermissions(root.path() + "/elsewhere", kOpen);
    QFile::link(root.path() + "/elsewhere", data + "/Media/link");
    for (const QString& folder : {data, data + "/Media", data + "/Media/clips"}) QFile::setPermissions(folder, kOpen);
    EXPECT_EQ(AppFolders::SecureDataFolder(), data);
    for (const QString& folder : {data, data + "/Media", data + "/Media/clips"})
        EXPECT_EQ(QFile::permissions(folder), kOwnerOnly) << folder.toStdString();
    // Changing permissions through a link would change its target. That this folder is still 0755
    // shows that the repair passed the link by.
    EXPECT_EQ(QFile::permissions(root.path() + "/elsewhere"), kOpen) << "not the client's folder";
    AppFolders::SetDataFolderOverride({});
}

TEST(SavedDocuments, NumbersTakenNamesAndNeverReplaces)
{
    Folders f;
    const auto first = SavedDocuments::Save("VXO-Export.xlsx", "one");
    const auto second = SavedDocuments::Save("VXO-Export.xlsx", "two");
    const auto third = SavedDocuments::Save("VXO-Export.xlsx", "three");
    ASSERT_TRUE(first.Ok() && second.Ok() && third.Ok()) << first.Error().toStdString();
    // The first save keeps the plain name. Later ones get a number before the extension, starting
    // at 2, so the file type stays recognisable.
    EXPECT_EQ(first.Value(), f.downloads + "/VXO-Export.xlsx");
    EXPECT_EQ(second.Value(), f.downloads + "/VXO-Export (2).xlsx");
    EXPECT_EQ(third.Value(), f.downloads + "/VXO-Export (3).xlsx");
    EXPECT_EQ(ReadAll(first.Value()), "one");
    EXPECT_EQ(ReadAll(second.Value()), "two");
    EXPECT_TRUE(SavedDocuments::WasSavedThisRun(second.Value()));
    EXPECT_FALSE(SavedDocuments::WasSavedThisRun(f.downloads + "/other.xlsx"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(f.downloads).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(SavedDocuments, FallsBackToTheDataFolderWhenDownloadsIsAPlainFile)
{
    Folders f;
    // A plain file in place of the folder means that nothing can be created below that path.
    // Taking away write permission would not stop a test run as root.
    QDir(f.downloads).removeRecursively();
    QFile plain(f.downloads);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto saved = SavedDocuments::Save("report.pdf", "%PDF");
    ASSERT_TRUE(saved.Ok()) << saved.Error().toStdString();
    EXPECT_EQ(saved.Value(), f.data + "/report.pdf");
    EXPECT_EQ(ReadAll(saved.Value()), "%PDF");
}

TEST(SavedDocuments, RefusesNamesThatLeaveTheFolder)
{
    Folders f;
    // "a/b.xlsx" would stay below the folder but is refused too: saving takes a bare file name,
    // not a path.
    for (const char* name : {"../x.xlsx", "/tmp/x.xlsx", "a/b.xlsx", ""})
        EXPECT_FALSE(SavedDocuments::SaveInto(f.downloads, name, "x").Ok()) << name;
    // This is where "../x.xlsx" would have landed, one level above the downloads folder.
    EXPECT_FALSE(QFile::exists(f.root.path() + "/x.xlsx"));
}
