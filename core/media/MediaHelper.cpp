#include "core/media/MediaHelper.h"

#include "core/data/DataManager.h"
#include "core/media/DownloadCDNProtectedFile.h"
#include "core/net/APIUtils.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

namespace {
DownloadCDNProtectedFile* Cache()
{
    DataManager* store = DataManager::Instance();
    return store ? store->CDNWrapper.data() : nullptr;
}

void LogCdnFailure(const QString& address) { qWarning().noquote() << "Error downloading '" + address + "' from CDN"; }

void RunOnStore(Task task)
{
    if (DataManager* store = DataManager::Instance()) store->RunTask(std::move(task));
}
}

namespace {
// A protected file goes through the cache, then is read as a local file; on a failure the
// caller hears "nothing" and the log names the address.
template <class Value, class Fetch>
void FetchThroughCache(const QString& address, std::function<void(std::optional<Value>)> callback, Fetch localFetch)
{
    DownloadCDNProtectedFile* cache = Cache();
    if (!cache) {
        LogCdnFailure(address);
        if (callback) callback(std::nullopt);
        return;
    }
    cache->GetObject(address, [address, callback, localFetch](bool success, const QString& localPath) {
        if (success) {
            if (callback) localFetch(localPath, callback);
            return;
        }
        LogCdnFailure(address);
        if (callback) callback(std::nullopt);
    });
}
}

void MediaHelper::FetchSpriteFromSource(MediaSource source, const QString& address, SpriteCallback callback)
{
    if (source == MediaSource::CDN) {
        FetchThroughCache<QImage>(address, callback, [](const QString& path, const SpriteCallback& cb) {
            FetchSpriteFromSource(MediaSource::Local, path, cb);
        });
        return;
    }
    if (!callback) return;
    if (source == MediaSource::Local) {
        callback(LoadTexture(address));
        return;
    }
    RunOnStore(APIUtils::GET_API_Call<QImage>(
        address,
        [callback](QImage image) {
            if (image.isNull()) callback(std::nullopt);
            else callback(std::move(image));
        },
        [callback](const HttpReply&) { callback(std::nullopt); }, false, true));
}

void MediaHelper::FetchAudioFromSource(MediaSource source, const QString& address, AudioCallback callback)
{
    if (source == MediaSource::CDN) {
        FetchThroughCache<AudioClipDownload>(address, callback, [](const QString& path, const AudioCallback& cb) {
            FetchAudioFromSource(MediaSource::Local, path, cb);
        });
        return;
    }
    if (!callback) return;
    // A local path becomes a file address the way the platform writes it ("file:///x" for
    // "/x"; gluing "file:///" to an absolute path would give four slashes).
    const QString url = source == MediaSource::Local ? QUrl::fromLocalFile(address).toString() : address;
    RunOnStore(APIUtils::GET_API_Call<AudioClipDownload>(
        url, [callback](AudioClipDownload clip) { callback(std::move(clip)); },
        [callback](const HttpReply&) { callback(std::nullopt); }, false, true));
}

void MediaHelper::FetchAndCacheMedia(const QString& mediaType, const QString& mediaUrl, MediaSource currentSource)
{
    if (mediaType == QLatin1String("image")) {
        FetchSpriteFromSource(currentSource, mediaUrl);
    } else if (mediaType == QLatin1String("video")) {
        if (DownloadCDNProtectedFile* cache = Cache()) cache->GetObject(mediaUrl, [](bool, const QString&) {});
    } else if (mediaType == QLatin1String("audio")) {
        FetchAudioFromSource(currentSource, mediaUrl);
    }
}

std::optional<QImage> MediaHelper::LoadTexture(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    for (const char* format : {"PNG", "JPEG"}) {
        QImage image;
        if (image.loadFromData(bytes, format)) return image;
    }
    return std::nullopt;
}

MediaType MediaHelper::GetMediaType(const QString& fileName)
{
    const int dot = fileName.lastIndexOf('.');
    if (dot < 0) return MediaType::Other;
    const QString extension = fileName.mid(dot).toLower();
    if (imageTypes.contains(extension)) return MediaType::Image;
    if (videoTypes.contains(extension)) return MediaType::Video;
    if (audioTypes.contains(extension)) return MediaType::Audio;
    return MediaType::Other;
}

MediaType MediaHelper::ParseMediaType(const QString& text)
{
    const QString kind = text.trimmed().toLower();
    if (kind == QLatin1String("image")) return MediaType::Image;
    if (kind == QLatin1String("video")) return MediaType::Video;
    if (kind == QLatin1String("audio")) return MediaType::Audio;
    return MediaType::Other;
}
