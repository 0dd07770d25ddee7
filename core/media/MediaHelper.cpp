/*
 * Loads images and audio from a local path, the protected-file cache or a plain address, and sorts
 * media by type. The awaitable forms pair a coroutine with a shared slot that it fills; the
 * callback forms wrap those awaitables in a task run on the data store. CDN sources become local
 * files first and are then read like any other. A call without a callback only warms the cache.
 */
#include "core/media/MediaHelper.h"

#include "core/data/DataManager.h"
#include "core/media/DownloadCDNProtectedFile.h"
#include "core/net/APIUtils.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

namespace {
// The outer optional is unset until the task stores something; the inner one is the result, empty
// on failure.
template <class V>
using Slot = std::shared_ptr<std::optional<std::optional<V>>>;

// Some of the tasks below end without filling their slot; the last argument supplies the empty
// result for them.
template <class V>
Awaitable<std::optional<V>> AwaitSlot(Task fill, Slot<V> slot)
{
    return Awaitable<std::optional<V>>(std::move(fill), std::move(slot), [] { return std::optional<V>(); });
}

// Null both without a data store and when the store holds no download component, so callers need a
// single test.
DownloadCDNProtectedFile* Cache()
{
    DataManager* store = DataManager::Instance();
    return store ? store->CDNWrapper.data() : nullptr;
}

void LogCdnFailure(const QString& address) { qWarning().noquote() << "Error downloading '" + address + "' from CDN"; }

// A protected file through the cache: its local path, or nothing, with the address in the log.
Task CachedInto(QString address, Slot<QString> out)
{
    std::optional<QString> local = co_await MediaHelper::ProtectedFile(address);
    if (!local) LogCdnFailure(address);
    *out = std::move(local);
}

// The quiet form: with no cache the result is simply empty. CachedInto wraps it and adds the log
// line.
Task ProtectedInto(QString address, Slot<QString> out)
{
    std::optional<QString> local;
    if (DownloadCDNProtectedFile* cache = Cache()) local = co_await cache->Fetch(address);
    *out = std::move(local);
}

Awaitable<std::optional<QString>> Cached(const QString& address)
{
    auto slot = std::make_shared<std::optional<std::optional<QString>>>();
    return AwaitSlot<QString>(CachedInto(address, slot), slot);
}

// Failures leave the slot unset, apart from a local file, whose empty result is stored directly.
Task SpriteInto(MediaSource source, QString address, Slot<QImage> out)
{
    if (source == MediaSource::Local) {
        *out = MediaHelper::LoadTexture(address);
        co_return;
    }
    if (source == MediaSource::CDN) {
        const std::optional<QString> local = co_await Cached(address);
        if (local) *out = MediaHelper::LoadTexture(*local);
        co_return;
    }
    const ApiResult<QImage> image = co_await APIUtils::Get<QImage>(address, CallOptions().Store(nullptr));
    if (image && !image.Value().isNull()) *out = image.Value();
}

// A CDN clip is fetched to disk first, then source and address are rewritten so that the rest
// treats it as a local file.
Task AudioInto(MediaSource source, QString address, Slot<AudioClipDownload> out)
{
    if (source == MediaSource::CDN) {
        const std::optional<QString> local = co_await Cached(address);
        if (!local) co_return;
        source = MediaSource::Local;
        address = *local;
    }
    // A local path becomes a file address the way the platform writes it ("file:///x" for
    // "/x"; gluing "file:///" to an absolute path would give four slashes).
    const QString url = source == MediaSource::Local ? QUrl::fromLocalFile(address).toString() : address;
    const ApiResult<AudioClipDownload> clip = co_await APIUtils::Get<AudioClipDownload>(url, CallOptions().Store(nullptr));
    if (clip) *out = clip.Value();
}

// Bridges an awaitable to a callback, which also runs on failure, with an empty value.
template <class V, class Callback>
Task Then(Awaitable<std::optional<V>> fetch, Callback callback)
{
    std::optional<V> value = co_await std::move(fetch);
    callback(std::move(value));
}

// The path is dropped on purpose: the file left in the cache is the result.
Task Prefetch(QString address)
{
    co_await Cached(address);
}

// The callback forms run on the data store, so the download outlives the screen that asked.
bool RunOnStore(Task task)
{
    // False means the task was discarded unrun and its callback will not fire, so the caller has
    // to answer itself.
    DataManager* store = DataManager::Instance();
    if (store) store->RunTask(std::move(task));
    return store;
}
}

Awaitable<std::optional<QString>> MediaHelper::ProtectedFile(const QString& address)
{
    auto slot = std::make_shared<std::optional<std::optional<QString>>>();
    return AwaitSlot<QString>(ProtectedInto(address, slot), slot);
}

Awaitable<std::optional<QImage>> MediaHelper::Sprite(MediaSource source, const QString& address)
{
    auto slot = std::make_shared<std::optional<std::optional<QImage>>>();
    return AwaitSlot<QImage>(SpriteInto(source, address, slot), slot);
}

Awaitable<std::optional<AudioClipDownload>> MediaHelper::Audio(MediaSource source, const QString& address)
{
    auto slot = std::make_shared<std::optional<std::optional<AudioClipDownload>>>();
    return AwaitSlot<AudioClipDownload>(AudioInto(source, address, slot), slot);
}

void MediaHelper::FetchSpriteFromSource(MediaSource source, const QString& address, SpriteCallback callback)
{
    // Only CDN files are cached, so without a callback the other sources cause no work at all.
    if (!callback) {
        if (source == MediaSource::CDN && !RunOnStore(Prefetch(address))) LogCdnFailure(address);
        return;
    }
    // Answered before the function returns, and without needing a data store.
    if (source == MediaSource::Local) {
        callback(LoadTexture(address));
        return;
    }
    // The callback is copied into the task, not moved, because the lines below still need it when
    // there is no store.
    if (RunOnStore(Then(Sprite(source, address), callback))) return;
    if (source == MediaSource::CDN) LogCdnFailure(address);
    callback(std::nullopt);
}

void MediaHelper::FetchAudioFromSource(MediaSource source, const QString& address, AudioCallback callback)
{
    if (!callback) {
        if (source == MediaSource::CDN && !RunOnStore(Prefetch(address))) LogCdnFailure(address);
        return;
    }
    // Unlike images, local clips take this path too, so the answer for them also depends on the
    // data store.
    if (RunOnStore(Then(Audio(source, address), callback))) return;
    if (source == MediaSource::CDN) LogCdnFailure(address);
    callback(std::nullopt);
}

// Passes no callbacks, so images and audio are prefetched only from the CDN, while a video goes to
// the cache whatever the source says. Types are matched exactly: "Image" does nothing.
void MediaHelper::FetchAndCacheMedia(const QString& mediaType, const QString& mediaUrl, MediaSource currentSource)
{
    if (mediaType == QLatin1String("image")) {
        FetchSpriteFromSource(currentSource, mediaUrl);
    } else if (mediaType == QLatin1String("video")) {
        if (DownloadCDNProtectedFile* cache = Cache()) cache->GetObject(mediaUrl, {});
    } else if (mediaType == QLatin1String("audio")) {
        FetchAudioFromSource(currentSource, mediaUrl);
    }
}

std::optional<QImage> MediaHelper::LoadTexture(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The content decides, not the file extension: a JPEG saved as "x.png" fails the first try and
    // loads on the second. Other formats give nothing.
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
    // The dot stays in, so "clip.MP4" is looked up as ".mp4"; the type lists must hold lower-case
    // entries with their dot.
    const QString extension = fileName.mid(dot).toLower();
    if (imageTypes.contains(extension)) return MediaType::Image;
    if (videoTypes.contains(extension)) return MediaType::Video;
    if (audioTypes.contains(extension)) return MediaType::Audio;
    return MediaType::Other;
}

// Forgiving about case and outer blanks: " Video " gives Video, and empty or unknown text gives
// Other.
MediaType MediaHelper::ParseMediaType(const QString& text)
{
    const QString kind = text.trimmed().toLower();
    if (kind == QLatin1String("image")) return MediaType::Image;
    if (kind == QLatin1String("video")) return MediaType::Video;
    if (kind == QLatin1String("audio")) return MediaType::Audio;
    return MediaType::Other;
}
