/*
 * Passes the picture dialog, with its fixed title and file types, and the reading of the chosen
 * file straight on to FileHelper.
 */
#include "core/media/ImageUpload.h"

#include "engine/platform/FileHelper.h"

std::optional<QString> ImageUpload::GetImageFromGallery()
{
    return FileHelper::GetFileFromUser(QStringLiteral("Open Image"), QStringLiteral("Image Files"),
                                       {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")});
}

std::optional<QByteArray> ImageUpload::GetBytesFromPath(const QString& path)
{
    return FileHelper::GetBytesFromPath(path);
}
