#pragma once
// One training sound set: the exercise cues and the 61 spoken speeds 0.0 .. 6.0.
#include "engine/media/AudioClip.h"

#include <QString>
#include <array>
#include <vector>

class TrainingAudioProfile {
public:
    static constexpr int SpeedClipCount = 61;

    AudioClip hover, select, selectInvalid, deselect;
    std::vector<AudioClip> selectTarget;  // one per choice position
    AudioClip trialSuccess, trialNeutral, trialFailure, trackingStart;
    AudioClip countdown, countdownEnd, hint, speedUp, speedDown;
    std::array<AudioClip, SpeedClipCount> speeds;  // speed_0_0 .. speed_6_0

    // The clip that says the speed to one decimal; an invalid clip outside 0.0 .. 6.0.
    AudioClip GetSpeedAudio(double speed) const;
    // Index of the spoken clip: speed x 10 rounded half away from zero, taken from the
    // speed's shortest decimal text so that 2.35f counts as 2.35, not 2.3499999.
    static int SpeedAudioIndex(double speed);
    static QString SpeedClipName(int index);

    // A set from a folder of cue clips (hover.wav, select.wav, selectTarget_1.wav ...) and a
    // folder of spoken speeds (speed_0_0.wav ...).
    static TrainingAudioProfile FromFolders(const QString& cueFolder, const QString& speedFolder);
};
