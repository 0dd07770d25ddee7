/*
 * Names, writes and deletes the files in a tour's media folder. FileName depends only on its
 * arguments, so the same step and address give the same name again, and Write then replaces the
 * earlier file.
 */
#include "onboarding/TourMediaCache.h"

#include "engine/platform/AppFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace {
const QStringList kKnownExtensions{"png", "jpg", "jpeg", "gif", "webp", "mp4", "webm"};
}

QString TourMediaCache::DefaultFolder() { return AppFolders::DataFolder() + QStringLiteral("/Media/Onboarding/"); }

QString TourMediaCache::FileName(int sequenceCounter, int stepIndex, const QString& url, bool isImage)
{
    // Takes the last path segment without its query: an address ending in "intro.MP4?key=1" gives
    // "intro.MP4" and the extension "mp4". A segment without a dot gives an empty extension, which
    // falls to the default for the media kind.
    const QString segment = QUrl(url.trimmed()).fileName(QUrl::FullyDecoded);
    const int dot = segment.lastIndexOf('.');
    QString extension = dot >= 0 ? segment.mid(dot + 1).toLower() : QString();
    if (!kKnownExtensions.contains(extension)) extension = isImage ? QStringLiteral("png") : QStringLiteral("mp4");
    // Twelve hex digits keep 48 bits of the hash. Counter 3 and step 0 with a png give "3-0-", the
    // twelve digits and ".png".
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1-%2-%3.%4").arg(sequenceCounter).arg(stepIndex).arg(QString::fromLatin1(hash), extension);
}

QString TourMediaCache::Write(const QString& fileName, const QByteArray& bytes) const
{
    // A failed mkpath is accepted if the folder exists all the same.
    if (!QDir().mkpath(_folder) && !QDir(_folder).exists()) {
        qWarning("Tour media folder %s cannot be made", qUtf8Printable(_folder));
        return {};
    }
    const QString path = QDir(_folder).filePath(fileName);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves no half file under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning("Tour media %s cannot be written: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    return path;
}

void TourMediaCache::Clear() const
{
    QDir dir(_folder);
    if (!dir.exists()) return;
    // Hidden and system files must be asked for, or they would stay behind. Subfolders are left
    // alone, and a file that cannot be deleted does not stop the rest.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!dir.remove(name)) qWarning("Tour media %s cannot be deleted", qUtf8Printable(dir.filePath(name)));
}
