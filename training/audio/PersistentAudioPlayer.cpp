/*
 * Passes a clip straight on to PersistentAudioHelper with a fixed 1.
 */
#include "training/audio/PersistentAudioPlayer.h"

#include "training/audio/PersistentAudioHelper.h"

void PersistentAudioPlayer::Play(const AudioClip& clip) { PersistentAudioHelper::PlayAudio(clip, 1); }
