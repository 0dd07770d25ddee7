#pragma once
// Pictures and sounds from a file on the device, a protected content file (through the media
// cache) or a public address, for questionnaires, the probe, tours and dashboards.
#include "core/net/AudioClipDownload.h"
#include "engine/core/Awaitable.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class MediaSource { Local = 0, CDN = 1, URL = 2 };
enum class MediaType { Image = 0, Video = 1, Audio = 2, Other = 3 };

class MediaHelper {
public:
    using SpriteCallback = std::function<void(std::optional<QImage>)>;
    using AudioCallback = std::function<void(std::optional<AudioClipDownload>)>;

    static inline const QStringList imageTypes{".jpeg", ".jpg", ".png"};
    static inline const QStringList videoTypes{".mp4"};
    static inline const QStringList audioTypes{".mp3", ".wav"};

    // The awaited forms, for tasks: the picture or sound, or nothing when it cannot be had
    // (a protected file's failure is logged with its address). A protected file still lands
    // in the cache when the awaiting task ends first.
    static Awaitable<std::optional<QImage>> Sprite(MediaSource source, const QString& address);
    // A protected content file through the media cache: its local path, or nothing (the caller
    // logs what it could not show).
    static Awaitable<std::optional<QString>> ProtectedFile(const QString& address);
    static Awaitable<std::optional<AudioClipDownload>> Audio(MediaSource source, const QString& address);

    // The callback forms call back exactly once (a local picture at once), from a task on the
    // data store. With no callback only a protected file is fetched (into the cache); the other sources
    // then do nothing.
    static void FetchSpriteFromSource(MediaSource source, const QString& address, SpriteCallback callback = {});
    static void FetchAudioFromSource(MediaSource source, const QString& address, AudioCallback callback = {});
    // Prefetch before use; the kind is compared exactly ("image", "video", "audio").
    static void FetchAndCacheMedia(const QString& mediaType, const QString& mediaUrl, MediaSource currentSource);

    // The file decoded as PNG or JPEG; nothing when it is missing or not such a picture.
    static std::optional<QImage> LoadTexture(const QString& filePath);
    // By the extension (from the last dot), lower-cased.
    static MediaType GetMediaType(const QString& fileName);
    // "image", "video", "audio" after trimming and lower-casing; Other for anything else.
    static MediaType ParseMediaType(const QString& text);
};
