#pragma once
// The organisation's logo in the header, kept on the device: the cached file shows at once,
// the download replaces it only when its bytes differ.
#include "engine/core/Task.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace OrgLogoCache {
// dataFolder + "/Media/OrgLogo/" + orgId + "-Logo" + the address's extension. The organisation
// id keeps only letters, digits, "-" and "_" (a "../" cannot leave the folder) and only .png,
// .jpg, .jpeg and .webp are kept; anything else gives no file (empty).
QString CachedFile(const QString& dataFolder, const QString& orgId, const QString& url);
// Writes the downloaded bytes unless the cached file holds the same (MD5); true when the
// file now holds them and changed.
bool Store(const QString& file, const QByteArray& bytes);
// Shows the cached file at once, downloads the address and shows the new file when it changed.
Task Cache(QString url, QString file, std::function<void(QString)> show);
}
