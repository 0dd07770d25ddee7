#pragma once
// Where the probe's pictures, sounds and protected videos come from. The scene uses the media
// helper's (MediaHelperProbeMedia); tests pass a fetcher that answers on their clock.
#include "core/media/MediaHelper.h"
#include "engine/core/Awaitable.h"
#include "engine/media/AudioClip.h"

#include <QImage>
#include <QString>
#include <optional>

class ProbeMedia {
public:
    virtual ~ProbeMedia() = default;
    // Nothing when the media cannot be had (the fetcher logs why).
    virtual Awaitable<std::optional<QImage>> Picture(MediaSource source, const QString& address) = 0;
    virtual Awaitable<std::optional<AudioClip>> Sound(MediaSource source, const QString& address) = 0;
    // A protected video's local copy.
    virtual Awaitable<std::optional<QString>> ProtectedFile(const QString& address) = 0;
    // Warms the cache before the run; `mediaType` is lower-cased.
    virtual void Prefetch(const QString& mediaType, const QString& address, MediaSource source) = 0;
};

class MediaHelperProbeMedia final : public ProbeMedia {
public:
    Awaitable<std::optional<QImage>> Picture(MediaSource source, const QString& address) override;
    Awaitable<std::optional<AudioClip>> Sound(MediaSource source, const QString& address) override;
    Awaitable<std::optional<QString>> ProtectedFile(const QString& address) override;
    void Prefetch(const QString& mediaType, const QString& address, MediaSource source) override;

    // A "local" probe path names a file the service chose: only the media folder and the
    // packaged assets may be read, so a definition cannot open any file of the device.
    static bool IsAllowedLocalPath(const QString& path);
    inline static const QString RefusedLog = QStringLiteral("Refusing probe media outside the media folder: '%1'");
};
