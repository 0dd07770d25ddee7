#include "core/media/DownloadCDNProtectedFile.h"

#include "core/data/DataManager.h"
#include "core/data/TrackedCall.h"
#include "core/net/APIUtils.h"
#include "engine/platform/AppFolders.h"
#include "records/Envelopes.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
struct Download {
    bool addressFailed = false;
    QString address;
    bool bytesArrived = false;
    QByteArray bytes;
    QString error;
};

bool IsWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

Task FetchProtectedFile(DataManager* store, QString fileName, QString path, DownloadCDNProtectedFile::Callback callback)
{
    auto state = std::make_shared<Download>();
    auto outcome = std::make_shared<TrackedCall::Outcome>();
    // Only the name goes into the query, escaped: "&" or "=" in a name cannot add parameters.
    const QString endPoint = "EndUser/GetS3File&path=" + QString::fromLatin1(QUrl::toPercentEncoding(fileName, "/"));
    Task askAddress = APIUtils::GET_API_Call<GenericResponse>(
        store, endPoint,
        [state](GenericResponse reply) {
            if (reply.Result == QLatin1String("Success") && IsWebAddress(reply.Data.trimmed()))
                state->address = reply.Data.trimmed();
        },
        [state](const HttpReply&) { state->addressFailed = true; });
    co_await TrackedCall::Run(std::move(askAddress), outcome);

    if (state->address.isEmpty()) {
        if (!state->addressFailed) qWarning().noquote() << "No signed address for the content file " + fileName;
        callback(false, {});
        co_return;
    }

    auto fetched = std::make_shared<TrackedCall::Outcome>();
    Task download = APIUtils::GET_SignedDownload(
        state->address,
        [state](QByteArray bytes) {
            state->bytesArrived = true;
            state->bytes = std::move(bytes);
        },
        [state](const HttpReply& reply) {
            state->error =
                reply.errorText.isEmpty() ? QStringLiteral("status %1").arg(reply.statusCode) : reply.errorText;
        });
    co_await TrackedCall::Run(std::move(download), fetched);

    if (!state->bytesArrived) {
        // The address carries its signature: the error text is logged without it.
        const QString error =
            state->error.isEmpty() ? QStringLiteral("the download ended without a reply") : state->error;
        qCritical().noquote() << "Downloading the content file " + fileName +
                                     " failed: " + APIUtils::WithoutQuery(error);
        callback(false, {});
        co_return;
    }
    QString writeError;
    if (!WriteWhole(path, state->bytes, &writeError)) {
        qCritical().noquote() << "The content file " + fileName +
                                     " could not be written to the media cache: " + writeError;
        callback(false, {});
        co_return;
    }
    callback(true, path);
}
}

QString DownloadCDNProtectedFile::MediaFolder() { return AppFolders::DataFolder() + "/Media"; }

void DownloadCDNProtectedFile::GetObject(const QString& fileName, Callback callback)
{
    if (!callback) callback = [](bool, const QString&) {};
    if (fileName.trimmed().isEmpty()) {
        callback(false, {});
        return;
    }
    const QString folder = MediaFolder();
    if (!AppFolders::IsSafeRelativeName(folder, fileName)) {
        qWarning().noquote() << "Refusing the content file name \"" + fileName + "\": it would leave the media cache";
        callback(false, {});
        return;
    }
    const QString path = folder + "/" + fileName;
    AppFolders::MakePrivatePath(QFileInfo(path).absolutePath());

    const QFileInfo cached(path);
    if (cached.exists()) {
        if (!cached.isFile()) {
            qWarning().noquote() << "The media cache holds a folder named " + fileName + ", not a file";
            callback(false, {});
            return;
        }
        if (cached.lastModified().addSecs(CacheSeconds) >= Now()) {
            callback(true, path);
            return;
        }
        if (!QFile::remove(path)) qWarning().noquote() << "The stale cached file " + path + " could not be removed";
    }

    DataManager* store = DataManager::Instance();
    if (!store) {
        callback(false, {});
        return;
    }
    store->RunTask(FetchProtectedFile(store, fileName, path, std::move(callback)));
}
