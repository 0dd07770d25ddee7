#pragma once
// The sound sets in use: the interface profile, the two training sets and the training set
// that the audio level selects. Process-wide until the data store takes them over.
#include "engine/media/PersistentAudioHelper.h"
#include "training/audio/TrainingAudioProfile.h"
#include "training/audio/UIAudioProfile.h"

#include <memory>

struct AudioProfiles {
    std::shared_ptr<const UIAudioProfile> UIAudio;
    std::shared_ptr<const TrainingAudioProfile> TrainingAudioDigital;
    std::shared_ptr<const TrainingAudioProfile> TrainingAudioClassic;

    // The set the user's audio level selects: classic at level 1, digital otherwise.
    const std::shared_ptr<const TrainingAudioProfile>& TrainingAudio() const
    {
        return PersistentAudioHelper::AudioLevel == 1 ? TrainingAudioClassic : TrainingAudioDigital;
    }

    // The live sets; on first use the packaged clips under assets/audio.
    static AudioProfiles& Current();
    static AudioProfiles Packaged();
};
