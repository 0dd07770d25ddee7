/*
 * Passes the clip on to the shared source, keeping no state.
 */
#include "engine/media/PersistentAudioPlayer.h"

#include "engine/media/PersistentAudioHelper.h"

void PersistentAudioPlayer::Play(const AudioClip& clip) { PersistentAudioHelper::PlayAudio(clip, 1); }
