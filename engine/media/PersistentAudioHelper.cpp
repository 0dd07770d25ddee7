/*
 * Plays clips through one lazily made source and turns the audio level into a listener volume of 0
 * or 1. The level, volume, folder and factory are static, so they can be set before the helper
 * exists. Start reads the saved level, and each loaded scene applies the volume for outside the
 * exercise again.
 */
#include "engine/media/PersistentAudioHelper.h"

#include "engine/media/MediaModule.h"
#include "engine/platform/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

void PersistentAudioHelper::SetPlayerFactory(std::function<std::unique_ptr<IAudioPlayer>()> factory)
{
    _playerFactory = std::move(factory);
}

void PersistentAudioHelper::ResetForTests()
{
    AudioLevel = 2;
    audioLevelFilePath.clear();
    _listenerVolume = 1;
    _dataFolder.clear();
    _playerFactory = nullptr;
    Singleton<PersistentAudioHelper>::ResetForTests();
}

IAudioPlayer& PersistentAudioHelper::Source()
{
    if (!_source) {
        // A factory that returns null falls back to the module's player, so the reference returned
        // is always valid.
        _source = _playerFactory ? _playerFactory() : MediaModule::NewAudioPlayer();
        if (!_source) _source = MediaModule::NewAudioPlayer();
        // A new source takes over the volume chosen before it was made.
        _source->SetListenerVolume(_listenerVolume);
    }
    return *_source;
}

void PersistentAudioHelper::PlayAudio(const AudioClip& clip, float volume)
{
    Q_UNUSED(volume);
    if (!clip.IsValid()) return;
    PersistentAudioHelper* helper = Instance();
    if (!helper) return;
    helper->Source().Play(clip, SourceVolume);
}

void PersistentAudioHelper::SetListenerVolume(float volume)
{
    // Stored first, so the value is kept when there is no instance to pass it to.
    _listenerVolume = volume;
    if (PersistentAudioHelper* helper = Instance()) helper->Source().SetListenerVolume(volume);
}

void PersistentAudioHelper::ApplyAudioLevelSettings() { SetListenerVolume(AudioLevel == 2 ? 1.0f : 0.0f); }
// Level 1 is where the two rules differ: it gives volume 1 here, but 0 in OnExerciseStop and
// ApplyAudioLevelSettings.
void PersistentAudioHelper::OnExerciseStart() { SetListenerVolume(AudioLevel > 0 ? 1.0f : 0.0f); }
void PersistentAudioHelper::OnExerciseStop() { SetListenerVolume(AudioLevel == 2 ? 1.0f : 0.0f); }

QString PersistentAudioHelper::LevelFilePath()
{
    const QString folder =
        !_dataFolder.isEmpty() ? _dataFolder : AppFolders::DataFolder();
    return folder + QStringLiteral("/AudioLevel.txt");
}

void PersistentAudioHelper::SetAppAudioLevel(int level, bool save)
{
    // Only the three levels exist; anything else would leave a half-muted program.
    if (level < 0 || level > 2) {
        qWarning() << "Ignoring audio level" << level;
        return;
    }
    AudioLevel = level;
    ApplyAudioLevelSettings();
    if (!save) return;
    if (audioLevelFilePath.isEmpty()) audioLevelFilePath = LevelFilePath();
    // The folder must exist before the file is opened, as QSaveFile does not create it.
    AppFolders::MakePrivatePath(QFileInfo(audioLevelFilePath).absolutePath());
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier level
    // in place.
    QSaveFile file(audioLevelFilePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(level)) < 0 || !file.commit())
        qCritical().noquote() << "AudioLevel File  Write Exception: " + file.errorString();
}

void PersistentAudioHelper::Start()
{
    Engine::DontDestroyOnLoad(Host());
    _sceneLoaded = connect(&SceneManager::Get(), &SceneManager::SceneLoaded, this, [] { ApplyAudioLevelSettings(); });
    audioLevelFilePath = LevelFilePath();
    qDebug().noquote() << "Audio level file:" << audioLevelFilePath;
    ReadLevelFile();
}

void PersistentAudioHelper::ReadLevelFile()
{
    QFile file(audioLevelFilePath);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Audio File Settings Exception: " + file.errorString();
        return;
    }
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    bool ok = false;
    const int level = text.toInt(&ok);
    // The ok flag matters because toInt returns 0 for text that is no number, which would
    // otherwise pass as mute.
    if (ok && level >= 0 && level <= 2) {
        // Not saved, since the value has just come from the file.
        SetAppAudioLevel(level, false);
        return;
    }
    // Content that is no valid level is deleted and the level in memory stays as it was; the next
    // start then finds no file.
    if (!file.remove()) qCritical().noquote() << "Audio File Settings Exception: " + file.errorString();
}

void PersistentAudioHelper::OnDestroy() { disconnect(_sceneLoaded); }
