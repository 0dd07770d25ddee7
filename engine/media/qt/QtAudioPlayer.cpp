/*
 * Plays one clip at a time out of a cache of effects keyed by file path. Play finds or creates the
 * effect, stops a different current one and makes the new one current. Stop and SetListenerVolume
 * then act on that current effect alone.
 */
#include "engine/media/qt/QtAudioPlayer.h"
#include "engine/media/qt/MediaModuleEntry.h"

#include <QFileInfo>
#include <QUrl>
#include <QtDebug>
#include <algorithm>

QtAudioPlayer::QtAudioPlayer() : _owner(std::make_unique<QObject>()) {}

QtAudioPlayer::~QtAudioPlayer() = default;

QSoundEffect* QtAudioPlayer::EffectFor(const QString& file)
{
    if (auto* effect = _effects.value(file)) return effect;
    // A missing file is not cached, so each Play of it checks the disk and warns again.
    if (!QFileInfo::exists(file)) {
        qWarning() << "Audio clip not found:" << file;
        return nullptr;
    }
    auto* effect = new QSoundEffect(_owner.get());
    effect->setSource(QUrl::fromLocalFile(file));
    _effects.insert(file, effect);
    return effect;
}

void QtAudioPlayer::Play(const AudioClip& clip, float volume)
{
    if (!clip.IsValid()) return;
    QSoundEffect* effect = EffectFor(clip.file);
    if (!effect) return;
    if (_current && _current != effect) _current->stop();
    _current = effect;
    _clipVolume = std::clamp(volume, 0.0f, 1.0f);
    // Clip volume 0.5 at listener volume 0.4 plays at 0.2. The clip's share is kept apart so
    // SetListenerVolume can work out the product again.
    effect->setVolume(_clipVolume * _listenerVolume);
    effect->play();
}

void QtAudioPlayer::Stop()
{
    if (_current) _current->stop();
}

void QtAudioPlayer::SetListenerVolume(float volume)
{
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_current) _current->setVolume(_clipVolume * _listenerVolume);
}

extern "C" IAudioPlayer* vxo_media_new_audio_player() { return new QtAudioPlayer; }
