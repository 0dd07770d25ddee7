/*
 * Offers the open-file dialog, file reads, asset paths and MD5 digests as static helpers whose one
 * shared state is the replaceable chooser. GetFileFromUser asks that chooser, or the Qt dialog
 * when none is set. Failed reads come back as an empty result, not as an exception.
 */
#include "engine/platform/FileHelper.h"

#include "engine/platform/AssetPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {
FileHelper::Chooser& CurrentChooser()
{
    static FileHelper::Chooser chooser;
    return chooser;
}

std::optional<QString> PlatformDialog(const QString& title, const QString& filterName, const QStringList& extensions)
{
    QStringList patterns;
    // Extensions come without the dot: "Images" with png and jpg gives "Images (*.png *.jpg)".
    for (const QString& extension : extensions) patterns << "*." + extension;
    const QString filter = filterName + " (" + patterns.join(' ') + ")";
    const QString path = QFileDialog::getOpenFileName(nullptr, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}
}

void FileHelper::SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

std::optional<QString> FileHelper::GetFileFromUser(const QString& title, const QString& filtername,
                                                   const QStringList& filterExtensions)
{
    const Chooser& chooser = CurrentChooser();
    std::optional<QString> path =
        chooser ? chooser(title, filtername, filterExtensions) : PlatformDialog(title, filtername, filterExtensions);
    // A replacement chooser may answer with an empty path, which counts as cancelled too.
    if (path && path->isEmpty()) return std::nullopt;
    return path;
}

std::optional<QByteArray> FileHelper::GetBytesFromPath(const QString& path)
{
    QFile file(path);
    // The isFile check turns away folders. An empty file still succeeds, with an empty array.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString FileHelper::ExtractFileName(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    // Only "/" separates: "a/b.png" gives "b.png", and a path ending in "/" gives an empty name.
    return slash < 0 ? path : path.mid(slash + 1);
}

QString FileHelper::GetStreamingAssetPath(const QString& fileName, bool parsePath)
{
    const QString name = parsePath ? ExtractFileName(fileName) : fileName;
    return AssetPaths::Root() + QDir::separator() + name;
}

QString FileHelper::CalculateMD5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString FileHelper::CalculateMD5OfFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The hash reads the device piece by piece, so a large file is not held in memory whole. An
    // empty file has a digest too, so an empty result means failure.
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}
