/*
 * Fetches pictures, sounds and protected files for probes, passing most of the work to MediaHelper
 * and the question media cache. Picture and Sound first check a local address against the
 * permitted folders; a refusal is logged and gives the same empty result as a failed fetch, so
 * callers handle one case. Sounds take one step more, as their bytes are written to a file whose
 * path goes into the AudioClip.
 */
#include "session/probe/ProbeMedia.h"

#include "core/media/DownloadCDNProtectedFile.h"
#include "engine/platform/AssetPaths.h"
#include "session/questions/QuestionMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace {
template <class R>
Awaitable<std::optional<R>> Nothing()
{
    // The outer optional tells whether a result was stored, the inner one whether there is media.
    // Here nothing is stored, and the fallback supplies the empty result.
    auto slot = std::make_shared<std::optional<std::optional<R>>>();
    return Awaitable<std::optional<R>>(Task(), slot, [] { return std::optional<R>(); });
}

bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty()) return false;
    // Canonical paths have links and ".." resolved and are empty for a path that does not exist,
    // so a missing file counts as outside.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash stops a sibling from matching: with the root /media, the file /media2/a.wav
    // is outside.
    return !root.isEmpty() && !file.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

bool Refused(MediaSource source, const QString& address)
{
    // Only local addresses are checked; other sources pass through to MediaHelper.
    if (source != MediaSource::Local || MediaHelperProbeMedia::IsAllowedLocalPath(address)) return false;
    qWarning().noquote() << MediaHelperProbeMedia::RefusedLog.arg(address);
    return true;
}

// The sound's bytes as a file the audio player can open, named by its address.
Task FetchSound(std::shared_ptr<std::optional<std::optional<AudioClip>>> slot, MediaSource source, QString address)
{
    std::optional<AudioClipDownload> sound = co_await MediaHelper::Audio(source, address);
    // Leaving the slot unset is how failure is reported, here and after a failed write.
    if (!sound) co_return;
    const QString folder = DownloadCDNProtectedFile::MediaFolder() + QStringLiteral("/Probe");
    QDir().mkpath(folder);
    // The hash gives a fixed-length name without the address's slashes or other special
    // characters. The same address maps to the same file, which a later fetch replaces.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".wav");
    QSaveFile out(file);
    // QSaveFile puts the file in place only at commit, so a failed or short write leaves no
    // partial sound under the final name.
    if (!out.open(QIODevice::WriteOnly) || out.write(sound->data) != sound->data.size() || !out.commit()) {
        qWarning().noquote() << QStringLiteral("Could not keep the probe sound '%1'").arg(address);
        co_return;
    }
    *slot = std::optional<AudioClip>(AudioClip{address, file});
}
}

bool MediaHelperProbeMedia::IsAllowedLocalPath(const QString& path)
{
    return IsInside(path, DownloadCDNProtectedFile::MediaFolder()) || IsInside(path, AssetPaths::Root());
}

Awaitable<std::optional<QImage>> MediaHelperProbeMedia::Picture(MediaSource source, const QString& address)
{
    if (Refused(source, address)) return Nothing<QImage>();
    return MediaHelper::Sprite(source, address);
}

Awaitable<std::optional<AudioClip>> MediaHelperProbeMedia::Sound(MediaSource source, const QString& address)
{
    if (Refused(source, address)) return Nothing<AudioClip>();
    // The task and the awaitable share the slot, so it lives as long as either needs it.
    auto slot = std::make_shared<std::optional<std::optional<AudioClip>>>();
    return Awaitable<std::optional<AudioClip>>(FetchSound(slot, source, address), slot,
                                               [] { return std::optional<AudioClip>(); });
}

Awaitable<std::optional<QString>> MediaHelperProbeMedia::ProtectedFile(const QString& address)
{
    const QPointer<DownloadCDNProtectedFile> cache = QuestionMediaPort::Get().Cache();
    // Without a question media cache the caller gets an empty result at once.
    if (!cache) return Nothing<QString>();
    return cache->Fetch(address);
}

void MediaHelperProbeMedia::Prefetch(const QString& mediaType, const QString& address, MediaSource source)
{
    if (source == MediaSource::Local) return;  // nothing to warm
    MediaHelper::FetchAndCacheMedia(mediaType, address, source);
}
