/*
 * Maps an organisation's logo to a local path, shows the copy on disk and then refreshes it from
 * the network. CachedFile picks the path, Cache takes it with the address, and Store tells Cache
 * whether to show the file a second time. An empty path ends Cache before any request.
 */
#include "dashboards/home/OrgLogoCache.h"

#include "core/net/APIUtils.h"
#include "engine/platform/FileHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

QString OrgLogoCache::CachedFile(const QString& dataFolder, const QString& orgId, const QString& url)
{
    QString id;
    for (QChar c : orgId)
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '_') id += c;
    // Taking only the path drops a query: "logo.PNG?v=2" gives the extension "png".
    const QString path = QUrl(url.trimmed()).path();
    const QString extension = QFileInfo(path).suffix().toLower();
    static const QStringList allowed = {"png", "jpg", "jpeg", "webp"};
    if (id.isEmpty() || dataFolder.isEmpty() || !allowed.contains(extension)) return {};
    return dataFolder + QStringLiteral("/Media/OrgLogo/") + id + QStringLiteral("-Logo.") + extension;
}

bool OrgLogoCache::Store(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (QFileInfo::exists(file)) {
        // Equal bytes return false, which spares a second show of the same picture.
        if (FileHelper::CalculateMD5OfFile(file) == FileHelper::CalculateMD5(bytes)) return false;
        QFile::remove(file);
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        qWarning("The organisation logo could not be kept in %s", qPrintable(file));
        return false;
    }
    return true;
}

// The parameters are taken by value because they are still read after co_await, when the caller's
// own may be gone.
Task OrgLogoCache::Cache(QString url, QString file, std::function<void(QString)> show)
{
    if (file.isEmpty()) {
        qWarning("The organisation logo address is not a picture this client keeps: %s", qPrintable(url));
        co_return;
    }
    if (QFileInfo::exists(file)) show(file);
    ApiResult<QByteArray> reply = co_await APIUtils::Get<QByteArray>(url, CallOptions().NoToast());
    if (!reply) {
        if (!reply.IsDropped())
            qWarning("The organisation logo could not be downloaded: %s", qPrintable(reply.Failure().message));
        co_return;  // a logo already shown stays
    }
    if (Store(file, reply.Value())) show(file);
}
