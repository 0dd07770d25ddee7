/*
 * Pairs the two interface clips, which FromFolder fills by position.
 */
#pragma once
// The interface's sounds.
#include "engine/media/AudioClip.h"

#include <QString>

struct UIAudioProfile {
    AudioClip hover, click;
    static UIAudioProfile FromFolder(const QString& folder);
};
