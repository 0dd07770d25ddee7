/*
 * Resolves names against a root read anew on each call; without the override, the QCoreApplication
 * object must exist first.
 */
#include "engine/platform/AssetPaths.h"

#include <QCoreApplication>
#include <QDir>

QString AssetPaths::Root()
{
    const QByteArray overridden = qgetenv("APP_ASSETS_DIR");
    if (!overridden.isEmpty()) return QString::fromLocal8Bit(overridden);
    return QDir(QCoreApplication::applicationDirPath()).filePath("assets");
}

QString AssetPaths::File(const QString& relativePath) { return QDir(Root()).filePath(relativePath); }
