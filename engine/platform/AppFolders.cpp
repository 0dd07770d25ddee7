/*
 * Decides which folders the program writes to and gives the data folder owner-only permissions.
 * DataFolder picks the override or the platform's location and creates it through MakePrivatePath
 * on every call; SecureDataFolder builds on that and also narrows folders that were there before.
 * The overrides live in function-local statics shared by the whole process and are read anew on
 * each call. IsSafeRelativeName is a separate check, for names about to be joined to a folder.
 */
#include "engine/platform/AppFolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& DataOverride()
{
    static QString folder;
    return folder;
}
QString& DownloadsOverride()
{
    static QString folder;
    return folder;
}

// The canonical form of `path`: its deepest existing ancestor resolved, the rest appended.
QString CanonicalOfPossiblyMissing(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QStringList rest;
    // With only /data there, /data/a/b.txt loses b.txt, then a; /data is resolved and a/b.txt is
    // put back behind it.
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf('/');
        // No ancestor below the root exists, so the path cannot be resolved; IsSafeRelativeName
        // takes the empty result as a refusal.
        if (slash <= 0) return {};
        rest.prepend(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty()) return {};
    return rest.isEmpty() ? canonical : canonical + '/' + rest.join('/');
}

// Qt reports the current user's rights beside the owner's, so both sets are needed for the
// comparison in MakeOwnerOnly to match a 0700 folder.
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser;

void MakeOwnerOnly(const QString& folder)
{
    if (QFile::permissions(folder) != kOwnerOnly && !QFile::setPermissions(folder, kOwnerOnly))
        qWarning().noquote() << "Could not make the folder " + folder + " owner-only";
}
}

bool AppFolders::MakePrivatePath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir()) return true;
    // Parents first; each one made here is owner-only from its creation on.
    const int slash = clean.lastIndexOf('/');
    if (slash > 0 && !MakePrivatePath(clean.left(slash))) return false;
    // mkdir also fails when another process made the folder in the meantime; the second test
    // counts that as success.
    return QDir().mkdir(clean, kOwnerOnly) || QFileInfo(clean).isDir();
}

QString AppFolders::SecureDataFolder()
{
    const QString folder = DataFolder();
    // The top folder comes first, which shuts others out of the whole tree before the walk begins.
    MakeOwnerOnly(folder);
    // Links are not followed: a folder they point to is not the client's to change.
    QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (below.hasNext()) MakeOwnerOnly(below.next());
    return folder;
}

QString AppFolders::DataFolder()
{
    const QString folder =
        !DataOverride().isEmpty() ? DataOverride() : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    MakePrivatePath(folder);
    return folder;
}

QString AppFolders::DownloadsFolder()
{
    if (!DownloadsOverride().isEmpty()) return DownloadsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void AppFolders::SetDataFolderOverride(const QString& folder) { DataOverride() = folder; }
void AppFolders::SetDownloadsFolderOverride(const QString& folder) { DownloadsOverride() = folder; }

bool AppFolders::IsSafeRelativeName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains('\\') || name.startsWith('/')) return false;
    for (const QString& segment : name.split('/')) {
        if (segment.isEmpty() || segment == "." || segment == "..") return false;
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) {
        // The folder is not there yet: nothing below it can be a link out of it.
        return true;
    }
    const QString target = CanonicalOfPossiblyMissing(root + '/' + name);
    // The slash belongs to the test: /database/x starts with /data, but not with /data/.
    return !target.isEmpty() && target.startsWith(root + '/');
}
