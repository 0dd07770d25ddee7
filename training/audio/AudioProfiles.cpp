/*
 * Builds the sound sets from the asset folders and holds the one process-wide copy.
 */
#include "training/audio/AudioProfiles.h"

#include "engine/platform/AssetPaths.h"

AudioProfiles AudioProfiles::Packaged()
{
    AudioProfiles p;
    // Both training sets share the spoken speeds; only their cue folders differ.
    const QString speed = AssetPaths::File("audio/speed");
    p.UIAudio = std::make_shared<UIAudioProfile>(UIAudioProfile::FromFolder(AssetPaths::File("audio/ui")));
    p.TrainingAudioDigital = std::make_shared<TrainingAudioProfile>(
        TrainingAudioProfile::FromFolders(AssetPaths::File("audio/digital"), speed));
    p.TrainingAudioClassic = std::make_shared<TrainingAudioProfile>(
        TrainingAudioProfile::FromFolders(AssetPaths::File("audio/classic"), speed));
    return p;
}

AudioProfiles& AudioProfiles::Current()
{
    // Built once, on the first call; the reference returned lets a caller swap a profile for
    // everyone.
    static AudioProfiles profiles = Packaged();
    return profiles;
}
