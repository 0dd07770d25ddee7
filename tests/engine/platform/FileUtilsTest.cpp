/*
 * Files are written, read, hashed and opened inside a temporary data folder, so that the user's
 * own folders stay untouched. CSVWriter's output is compared byte for byte, and FileHelper and
 * KnownFolders are checked for both their results and their failures. The parts meet in Opener,
 * which accepts a local file only after CSVWriter::WriteSheet or SavedDocuments::Save has produced
 * it. Folder overrides, the file chooser, the launcher and the default locale are shared by the
 * whole process, so a test that changes one must put it back.
 */
#include "engine/platform/AppFolders.h"
#include "engine/platform/CSVWriter.h"
#include "engine/platform/FileHelper.h"
#include "engine/platform/KnownFolders.h"
#include "engine/platform/Opener.h"
#include "engine/platform/SavedDocuments.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {
// Gives the permission bits alone, without the file type. A path that cannot be examined gives 0,
// which matches no mode expected here.
unsigned ModeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 0777u;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Points AppFolders at a fresh temporary folder for as long as the object lives. The destructor
// body runs before the member dir is destroyed, so the override is gone before the folder is
// deleted.
struct DataFolder {
    QTemporaryDir dir;
    DataFolder() { AppFolders::SetDataFolderOverride(dir.path()); }
    ~DataFolder() { AppFolders::SetDataFolderOverride({}); }
};
}

TEST(CSVWriter, LinesAsTheyAreWithAFinalExtraLineEnd)
{
    DataFolder f;
    const auto path = CSVWriter::WriteCSV("CreatedUsers.csv", QStringList{"a", "b"});
    ASSERT_TRUE(path.Ok());
    EXPECT_EQ(path.Value(), f.dir.path() + "/CreatedUsers.csv");
    // Each line gets its LF, and one more LF closes the file.
    EXPECT_EQ(ReadAll(path.Value()), "a\nb\n\n");
    // An existing file is replaced whole.
    ASSERT_TRUE(CSVWriter::WriteCSV("CreatedUsers.csv", QStringList{"c"}).Ok());
    // The new content is shorter than the old, so leftover bytes would show if the file were
    // overwritten without being cut.
    EXPECT_EQ(ReadAll(path.Value()), "c\n\n");
}

TEST(CSVWriter, RowsAreQuotedAsTheFormatWants)
{
    DataFolder f;
    // German writes a decimal comma, which would split 1234.5 into two columns. CSVWriter::Number
    // has to ignore the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<QStringList> rows = {
        {"Name", "Score"}, {"Roy, Émile", CSVWriter::Number(1234.5)}, {"say \"hi\"", "two\nlines"}};
    const auto path = CSVWriter::WriteCSV("scores.csv", rows);
    // The locale is put back before the ASSERT, which leaves the test on failure and would
    // otherwise pass the German default on to later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(path.Ok());
    // Rows end in CR LF, while the line break inside the quoted cell stays a bare LF. A cell is
    // quoted for a comma, a quote or a line break, and quotes inside it are doubled.
    EXPECT_EQ(ReadAll(path.Value()),
              QString("Name,Score\r\n\"Roy, Émile\",1234.5\r\n\"say \"\"hi\"\"\",\"two\nlines\"\r\n\r\n").toUtf8());
    EXPECT_FALSE(ReadAll(path.Value()).startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    // A name that steps out of the data folder is refused.
    EXPECT_FALSE(CSVWriter::WriteCSV("../escape.csv", QStringList{"x"}).Ok());
}

// The created-users sheet holds initial passwords: owner-only, each cell quoted only when it
// would shift the columns, LF line ends, and the opener accepts it as a document of this run.
TEST(CSVWriter, SheetIsOwnerOnlyQuotedAndOpenable)
{
    DataFolder f;
    const QList<QStringList> rows = {{"First Name", "Last Name", "User ID", "Password", "Download Link"},
                                     {"Mia", "Chen, Jr.", "u-7", "Xy12!ab", "https://dl.example/a"},
                                     {"Al \"Ace\"", "Line\nBreak", "u-8", "p", "d"}};
    // The same path is refused before the sheet is written and accepted after it, so the
    // acceptance comes from the writing and not from the folder or the name.
    EXPECT_FALSE(Opener::Check(f.dir.path() + "/CreatedUsers.csv").Ok());
    const auto path = CSVWriter::WriteSheet("CreatedUsers.csv", rows);
    ASSERT_TRUE(path.Ok()) << path.Error().toStdString();
    EXPECT_EQ(ReadAll(path.Value()), QByteArray("First Name,Last Name,User ID,Password,Download Link\n"
                                                "Mia,\"Chen, Jr.\",u-7,Xy12!ab,https://dl.example/a\n"
                                                "\"Al \"\"Ace\"\"\",\"Line\nBreak\",u-8,p,d\n"
                                                "\n"));
    EXPECT_EQ(ModeOf(path.Value()), 0600u);
    EXPECT_TRUE(Opener::Check(path.Value()).Ok());
    // A second sheet replaces the first and stays owner-only.
    ASSERT_TRUE(CSVWriter::WriteSheet("CreatedUsers.csv", {{"x"}}).Ok());
    EXPECT_EQ(ReadAll(path.Value()), QByteArray("x\n\n"));
    EXPECT_EQ(ModeOf(path.Value()), 0600u);
}

TEST(FileHelper, NamesDigestsAndBytes)
{
    EXPECT_EQ(FileHelper::ExtractFileName("no-slash.txt"), "no-slash.txt");
    EXPECT_EQ(FileHelper::ExtractFileName("/a/b/c.png"), "c.png");
    EXPECT_EQ(FileHelper::CalculateMD5(QByteArray("abc")), "900150983cd24fb0d6963f7d28e17f72");
    DataFolder f;
    QFile file(f.dir.path() + "/abc.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing flushes QFile's buffer. Without it the digest and the bytes below could be read from
    // a file that is still empty.
    file.close();
    EXPECT_EQ(FileHelper::CalculateMD5OfFile(file.fileName()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileHelper::GetBytesFromPath(file.fileName()), QByteArray("abc"));
    EXPECT_FALSE(FileHelper::GetBytesFromPath(f.dir.path() + "/none").has_value());
    EXPECT_FALSE(FileHelper::GetBytesFromPath(f.dir.path()).has_value()) << "a folder has no bytes";
}

TEST(FileHelper, TheChooserSeesTitleFilterAndCancel)
{
    QString title, filter;
    QStringList extensions;
    // Stands in for the file dialog: it records what it was asked and answers nullopt, which is
    // how a cancelled choice looks to GetFileFromUser.
    FileHelper::SetChooser([&](const QString& t, const QString& f, const QStringList& e) -> std::optional<QString> {
        title = t;
        filter = f;
        extensions = e;
        return std::nullopt;
    });
    EXPECT_FALSE(FileHelper::GetFileFromUser("Open Image", "Image Files", {"png", "jpg", "jpeg"}).has_value());
    EXPECT_EQ(title, "Open Image");
    EXPECT_EQ(filter, "Image Files");
    EXPECT_EQ(extensions, QStringList({"png", "jpg", "jpeg"}));
    // The chooser holds references to this test's locals, so it must be removed before they go out
    // of scope.
    FileHelper::SetChooser({});
}

TEST(KnownFolders, IdentifiersAndTheDownloadsFolder)
{
    EXPECT_EQ(KnownFolders::Identifier(KnownFolder::Downloads), "{374DE290-123F-4565-9164-39C4925E467B}");
    EXPECT_EQ(KnownFolders::Identifier(KnownFolder::Videos), "{18989B1D-99B5-455B-841C-AB7C74E4DDFC}");
    EXPECT_FALSE(KnownFolders::GetPath(KnownFolder::Downloads).isEmpty());
    // This folder kind has no path here, and GetPath reports that by throwing instead of returning
    // an empty string.
    EXPECT_THROW(KnownFolders::GetPath(KnownFolder::SavedSearches), KnownFolders::Error);
    try {
        KnownFolders::GetPath(KnownFolder::Links);
    } catch (const KnownFolders::Error& e) {
        EXPECT_STREQ(e.what(), "Unable to retrieve the known folder path. It may not be available on this system.");
    }
}

TEST(Opener, OpensOnlyWhatTheClientMeansToOpen)
{
    DataFolder f;
    // The override lies below the temporary data folder, so saved documents vanish with it.
    AppFolders::SetDownloadsFolderOverride(f.dir.path() + "/Downloads");
    const QString saved = SavedDocuments::Save("VXO-Export.xlsx", "PK").Value();
    // This file sits in the same folder as the saved document but was not written through
    // SavedDocuments, which is the only difference that makes Opener refuse it.
    QFile unsaved(f.dir.path() + "/Downloads/other.xlsx");
    ASSERT_TRUE(unsaved.open(QIODevice::WriteOnly));
    unsaved.close();

    QStringList launched;
    // Takes the place of starting a process. The target must arrive as exactly one argument, so
    // that text such as "$(id)" reaches the program as plain characters and no shell reads it.
    Opener::SetLauncher([&](const QString& program, const QStringList& args) {
        EXPECT_EQ(program, "xdg-open");
        EXPECT_EQ(args.size(), 1);
        launched << args.value(0);
        return true;
    });
    struct Row {
        QString target;
        // What the launcher should receive; empty means the target is refused and nothing is
        // launched.
        QString opened;
    };
    // Blanks and line ends around a target are trimmed, and a file URL for a saved document is
    // turned into its plain path. A web address without a host, a script URL, an option-like text
    // and files that were not saved by the client are all refused.
    const Row rows[] = {
        {" https://vxo.example/page \n", "https://vxo.example/page"},
        {"https://x/?q=$(id)", "https://x/?q=$(id)"},
        {"mailto:help@vxo.example", "mailto:help@vxo.example"},
        {saved, saved},
        {QUrl::fromLocalFile(saved).toString(), saved},
        {"javascript:alert(1)", {}},
        {"file:///etc/passwd", {}},
        {"/etc/passwd", {}},
        {unsaved.fileName(), {}},
        {"https:///nohost", {}},
        {"--help", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a refused target is also shown to have launched nothing.
        launched.clear();
        const bool opened = Opener::Open(row.target);
        EXPECT_EQ(opened, !row.opened.isEmpty()) << row.target.toStdString();
        EXPECT_EQ(launched, row.opened.isEmpty() ? QStringList() : QStringList{row.opened}) << row.target.toStdString();
    }
    // The launcher refers to the local list, so it may not outlive this test.
    Opener::SetLauncher({});
    AppFolders::SetDownloadsFolderOverride({});
}
