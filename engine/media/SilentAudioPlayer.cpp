/*
 * The listener volume is stored with each clip, so later volume changes leave earlier records as
 * they were.
 */
#include "engine/media/SilentAudioPlayer.h"

void SilentAudioPlayer::Play(const AudioClip& clip, float volume)
{
    _played.push_back({clip, volume, _listenerVolume});
}
