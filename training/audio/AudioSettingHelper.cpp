/*
 * Mirrors the stored audio level in three toggles and writes a level back when one is switched on.
 */
#include "training/audio/AudioSettingHelper.h"

#include "engine/media/PersistentAudioHelper.h"

void AudioSettingHelper::SetAudioSettings(int level) { PersistentAudioHelper::SetAppAudioLevel(level, true); }

void AudioSettingHelper::Start()
{
    // Show the level without writing it back through the toggles' listeners.
    const int level = PersistentAudioHelper::AudioLevel;
    if (ToggleDigital) ToggleDigital->SetIsOnWithoutNotify(level == 2);
    if (ToggleClassic) ToggleClassic->SetIsOnWithoutNotify(level == 1);
    if (ToggleMute) ToggleMute->SetIsOnWithoutNotify(level == 0);
    const std::pair<QPointer<Toggle>, int> bindings[] = {{ToggleDigital, 2}, {ToggleClassic, 1}, {ToggleMute, 0}};
    for (const auto& [toggle, value] : bindings) {
        if (!toggle) continue;
        // The level is copied into the lambda, since the bindings array is gone once Start
        // returns.
        toggle->onValueChanged.AddListener([this, value = value](bool on) {
            // A toggle going off carries no level, so only the one coming on stores its own.
            if (on) SetAudioSettings(value);
        });
    }
}
