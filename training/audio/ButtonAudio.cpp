/*
 * Plays the current interface profile's click or hover clip as the pointer clicks or enters, and
 * stays silent without a profile.
 */
#include "training/audio/ButtonAudio.h"

#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"

void ButtonAudio::OnPointerClick(const PointerEventData&)
{
    if (const auto& ui = AudioProfiles::Current().UIAudio) PersistentAudioHelper::PlayAudio(ui->click, 1);
}

void ButtonAudio::OnPointerEnter(const PointerEventData&)
{
    if (const auto& ui = AudioProfiles::Current().UIAudio) PersistentAudioHelper::PlayAudio(ui->hover, 1);
}
