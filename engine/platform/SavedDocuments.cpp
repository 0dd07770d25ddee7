/*
 * Writes the bytes to a temporary file inside the target folder, then renames it to the first free
 * numbered name, so a half-written document does not appear under its final name. Save runs
 * SaveInto on the Downloads folder and, if that fails, once more on the data folder. A successful
 * save adds the absolute path to a set that lives as long as the process, and WasSavedThisRun
 * looks paths up there.
 */
#include "engine/platform/SavedDocuments.h"

#include "engine/platform/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {
QSet<QString>& SavedPaths()
{
    static QSet<QString> paths;
    return paths;
}

// Moves `from` to `to` only when `to` does not exist yet, in one step.
int RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    // The kernel tests for the target and moves the file in one call; a separate existence check
    // would leave a gap in which another program could create the name.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return 0;
    return errno;
}
}

QString SavedDocuments::NumberedName(const QString& name, int attempt, Naming naming)
{
    // Attempts 0 and 1 leave the name as it is. At attempt 2, "a.tar.gz" becomes "a.tar (2).gz",
    // or "a.tar-1.gz" when dashed, because only the last dot starts the extension.
    if (attempt < 2) return name;
    const int slash = name.lastIndexOf('/');
    const int dot = name.lastIndexOf('.');
    // The dot must lie beyond the first character of the last segment. For ".profile" slash is -1
    // and dot is 0, so there is no extension and the result is ".profile (2)"; a dot in a parent
    // folder's name does not count either.
    const bool hasExt = dot > slash + 1;
    const QString stem = hasExt ? name.left(dot) : name;
    const QString ext = hasExt ? name.mid(dot) : QString();
    if (naming == Naming::Dashed) return QStringLiteral("%1-%2%3").arg(stem).arg(attempt - 1).arg(ext);
    return QStringLiteral("%1 (%2)%3").arg(stem).arg(attempt).arg(ext);
}

Result<QString> SavedDocuments::SaveInto(const QString& folder, const QString& name, const QByteArray& bytes,
                                         Naming naming)
{
    if (folder.isEmpty()) return Result<QString>::Fail("no folder to save into");
    if (!QDir().mkpath(folder)) return Result<QString>::Fail("the folder " + folder + " cannot be created");
    if (!AppFolders::IsSafeRelativeName(folder, name) || name.contains('/'))
        return Result<QString>::Fail("the name \"" + name + "\" is not a plain file name");

    // The temporary file sits in the target folder because a rename cannot cross file systems.
    QTemporaryFile temp(folder + "/.saving-XXXXXX");
    temp.setAutoRemove(true);
    if (!temp.open()) return Result<QString>::Fail("cannot write in " + folder + ": " + temp.errorString());
    // Writes are buffered, so a full disk may show only at the flush.
    if (temp.write(bytes) != bytes.size() || !temp.flush())
        return Result<QString>::Fail("cannot write in " + folder + ": " + temp.errorString());
    // QTemporaryFile creates its file for the owner alone; the saved document is to be readable by
    // others too.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    temp.close();

    // A name that is taken by the time we move is skipped, never replaced.
    for (int n = 1; n < 10000; ++n) {
        const QString target = QDir(folder).filePath(NumberedName(name, n, naming));
        const int error = RenameNoReplace(temp.fileName(), target);
        if (error == 0) {
            // The file now bears its final name, so the temporary object must no longer try to
            // remove it when it goes out of scope.
            temp.setAutoRemove(false);
            const QString saved = QFileInfo(target).absoluteFilePath();
            SavedPaths().insert(saved);
            return saved;
        }
        // Only a taken name is worth another number; other errors end the loop at once.
        if (error != EEXIST)
            return Result<QString>::Fail("cannot save " + target + ": " + QString::fromLocal8Bit(std::strerror(error)));
    }
    return Result<QString>::Fail("no free name for " + name + " in " + folder);
}

Result<QString> SavedDocuments::Save(const QString& name, const QByteArray& bytes)
{
    Result<QString> saved = SaveInto(AppFolders::DownloadsFolder(), name, bytes);
    if (saved) return saved;
    qWarning().noquote() << "Saving into the Downloads folder failed (" + saved.Error() + "); using the data folder";
    return SaveInto(AppFolders::DataFolder(), name, bytes);
}

bool SavedDocuments::WasSavedThisRun(const QString& path)
{
    // Both sides of the lookup are made absolute, so a relative path matches too, but symbolic
    // links are not resolved.
    return SavedPaths().contains(QFileInfo(path).absoluteFilePath());
}

void SavedDocuments::RememberSavedThisRun(const QString& path) { SavedPaths().insert(QFileInfo(path).absoluteFilePath()); }
