#pragma once
// File utilities the screens share: the open-file dialog, whole-file reads, packaged-asset
// addresses and MD5 digests.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FileHelper {
public:
    // The open-file dialog: a title, one filter, single selection, no start folder. Tests
    // replace it; an empty chooser restores the platform's dialog.
    using Chooser = std::function<std::optional<QString>(const QString& title, const QString& filterName,
                                                         const QStringList& extensions)>;
    static void SetChooser(Chooser chooser);

    // The first chosen path; nothing when cancelled.
    static std::optional<QString> GetFileFromUser(const QString& title, const QString& filtername,
                                                  const QStringList& filterExtensions);
    // The file's bytes; nothing when it does not exist or cannot be read.
    static std::optional<QByteArray> GetBytesFromPath(const QString& path);
    // The text after the last "/", the whole text when there is none.
    static QString ExtractFileName(const QString& path);
    // A file packaged with the client (`parsePath`: only the name part of `fileName` counts).
    static QString GetStreamingAssetPath(const QString& fileName, bool parsePath);
    // 32 lower-case hexadecimal digits.
    static QString CalculateMD5(const QByteArray& bytes);
    // The digest of a file's contents, read as a stream; empty when it cannot be read.
    static QString CalculateMD5OfFile(const QString& fileName);
};
