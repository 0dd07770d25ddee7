/*
 * Serves content files from a local cache and downloads the ones that are missing or stale.
 * GetObject and Fetch both go through Lookup, which either answers the callback on the spot and
 * returns an empty task, or returns a task that will answer later; the caller must then run that
 * task on the data store. The task makes two requests, one for a signed address and one for the
 * bytes, and reports success only once the file is written.
 */
#include "core/media/DownloadCDNProtectedFile.h"

#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "engine/platform/AppFolders.h"
#include "records/Envelopes.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
// Guards the second request: a reply that is not an absolute http or https address with a host
// counts as no address.
bool IsWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

// QSaveFile writes to a temporary file and renames it on commit, so a failed or short write never
// leaves half a file under the cached name.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Takes its strings and callback by value, because a coroutine outlives the call that started it
// and references would dangle after the first wait.
Task FetchProtectedFile(DataManager* store, QString fileName, QString path, DownloadCDNProtectedFile::Callback callback)
{
    // Only the name goes into the query, escaped: "&" or "=" in a name cannot add parameters.
    const QString endPoint = "EndUser/GetS3File&path=" + QString::fromLatin1(QUrl::toPercentEncoding(fileName, "/"));
    const ApiResult<GenericResponse> asked =
        co_await APIUtils::Get<GenericResponse>(endPoint, CallOptions().Store(store));
    QString address;
    if (asked && asked.Value().Result == QLatin1String("Success") && IsWebAddress(asked.Value().Data.trimmed()))
        address = asked.Value().Data.trimmed();
    if (address.isEmpty()) {
        // A refused request has had its toast and error line already.
        const bool refused = !asked && !asked.IsDropped() && !asked.Failure().unreadable;
        if (!refused) qWarning().noquote() << "No signed address for the content file " + fileName;
        callback(false, {});
        co_return;
    }

    const ApiResult<QByteArray> fetched = co_await APIUtils::SignedDownload(address);
    if (!fetched) {
        // The address carries its signature: the error text is logged without it.
        QString error = QStringLiteral("the download ended without a reply");
        if (!fetched.IsDropped() && !fetched.Failure().unreadable)
            error = fetched.Failure().message.isEmpty() ? QStringLiteral("status %1").arg(fetched.Failure().status)
                                                        : fetched.Failure().message;
        qCritical().noquote() << "Downloading the content file " + fileName +
                                     " failed: " + APIUtils::WithoutQuery(error);
        callback(false, {});
        co_return;
    }
    QString writeError;
    if (!WriteWhole(path, fetched.Value(), &writeError)) {
        qCritical().noquote() << "The content file " + fileName +
                                     " could not be written to the media cache: " + writeError;
        callback(false, {});
        co_return;
    }
    callback(true, path);
}
}

QString DownloadCDNProtectedFile::MediaFolder() { return AppFolders::DataFolder() + "/Media"; }

// The callback is moved away only on the last path, into the download; the earlier ones call it in
// place.
Task DownloadCDNProtectedFile::Lookup(const QString& fileName, Callback& callback)
{
    if (fileName.trimmed().isEmpty()) {
        callback(false, {});
        return {};
    }
    const QString folder = MediaFolder();
    // Checked before any folder is made or file removed, so a name with ".." cannot touch the disk
    // outside the cache.
    if (!AppFolders::IsSafeRelativeName(folder, fileName)) {
        qWarning().noquote() << "Refusing the content file name \"" + fileName + "\": it would leave the media cache";
        callback(false, {});
        return {};
    }
    const QString path = folder + "/" + fileName;
    // A name such as "a/b/c.mp4" needs its sub-folders first, since QSaveFile does not create
    // them.
    AppFolders::MakePrivatePath(QFileInfo(path).absolutePath());

    const QFileInfo cached(path);
    if (cached.exists()) {
        if (!cached.isFile()) {
            qWarning().noquote() << "The media cache holds a folder named " + fileName + ", not a file";
            callback(false, {});
            return {};
        }
        // A file written at 10:00 is reused up to and including 12:00.
        if (cached.lastModified().addSecs(CacheSeconds) >= Now()) {
            callback(true, path);
            return {};
        }
        // A failed removal is only logged; the download goes on and its commit replaces the old
        // file.
        if (!QFile::remove(path)) qWarning().noquote() << "The stale cached file " + path + " could not be removed";
    }

    DataManager* store = DataManager::Instance();
    if (!store) {
        callback(false, {});
        return {};
    }
    return FetchProtectedFile(store, fileName, path, std::move(callback));
}

void DownloadCDNProtectedFile::GetObject(const QString& fileName, Callback callback)
{
    // Calling an empty std::function throws, so a caller who only wants the file cached gets a
    // callback that does nothing.
    if (!callback) callback = [](bool, const QString&) {};
    Task download = Lookup(fileName, callback);
    if (!download.Valid()) return;
    if (DataManager* store = DataManager::Instance()) store->RunTask(std::move(download));
}

Awaitable<std::optional<QString>> DownloadCDNProtectedFile::Fetch(const QString& fileName)
{
    using Path = std::optional<QString>;
    // The outer optional tells whether an answer has come, the inner one whether there is a file.
    // Shared ownership keeps the slot alive for the download when the awaiting side goes away.
    auto slot = std::make_shared<std::optional<Path>>();
    Callback into = [slot](bool success, const QString& path) { *slot = success ? Path(path) : Path(); };
    Task download = Lookup(fileName, into);
    // Not valid means Lookup has already filled the slot, so there is nothing to run.
    if (download.Valid()) download = APIUtils::RunOnStore(std::move(download));
    return Awaitable<Path>(std::move(download), std::move(slot), [] { return Path(); });
}
