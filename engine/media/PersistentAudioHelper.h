#pragma once
// The one audio source of the program, for interface sounds and training cues, and the
// user's audio level (0 mute, 1 classic, 2 digital) kept in "AudioLevel.txt" in the
// per-user data folder. Outside the exercise only the digital level is heard; during it
// (between OnExerciseStart and OnExerciseStop) every level but mute is heard. Any feature
// plays its interface sounds here; the training set a level selects is the exercise's own.
#include "engine/core/Singleton.h"
#include "engine/media/IAudioPlayer.h"

#include <QMetaObject>
#include <QString>
#include <functional>
#include <memory>

class PersistentAudioHelper : public Singleton<PersistentAudioHelper> {
    Q_OBJECT
public:
    static constexpr float SourceVolume = 0.333f;
    static inline int AudioLevel = 2;
    static inline QString audioLevelFilePath;

    // Plays clip on the shared source at volume 0.333 (the volume argument is overwritten
    // before playing, so every clip plays at the same level); a new clip replaces one playing.
    static void PlayAudio(const AudioClip& clip, float volume);
    static void SetAppAudioLevel(int level, bool save);
    static void ApplyAudioLevelSettings();
    static void OnExerciseStart();
    static void OnExerciseStop();
    static float ListenerVolume() { return _listenerVolume; }

    IAudioPlayer& Source();

    // Where the level file lives (the per-user data folder unless set) and how the source
    // is made (Qt Multimedia unless set): tests pass a temporary folder and a silent player.
    static void SetDataFolder(const QString& folder) { _dataFolder = folder; }
    static void SetPlayerFactory(std::function<std::unique_ptr<IAudioPlayer>()> factory);
    static void ResetForTests();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class Singleton<PersistentAudioHelper>;
    PersistentAudioHelper() = default;
    static QString LevelFilePath();
    static void SetListenerVolume(float volume);
    void ReadLevelFile();

    std::unique_ptr<IAudioPlayer> _source;
    QMetaObject::Connection _sceneLoaded;
    static inline float _listenerVolume = 1;
    static inline QString _dataFolder;
    static inline std::function<std::unique_ptr<IAudioPlayer>()> _playerFactory;
};
