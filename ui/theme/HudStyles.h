#pragma once
// The exercise HUD's look: light texts and translucent panels over the dark arena, and the
// colours of the trial tracker's marks.
#include "engine/widgets/Styles.h"
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/TextStyles.h"

namespace HudStyles {
const TextStyle& Value();      // speed, duration, score: 16, bold, light
const TextStyle& Caption();    // small light caption
const TextStyle& Countdown();  // the big countdown figure
const TextStyle& PauseTitle();
const TextStyle& FpsLabel();  // the frame-rate label for trying out the scene: 25, red
const SurfaceStyle& Panel();  // a translucent dark block
const SliderStyle& Progress();
// The display settings' sliders: 0 red, 1 green, 2 blue, 3 the walls' brightness.
const SliderStyle& ChannelSlider(int channel);
QColor BlackFade();  // covers the arena until the settings screen starts
// Tracker marks: pending, trial result, trial result with the probe's result as a ring.
QColor MarkPending();
QColor MarkSuccess();
QColor MarkFail();
QColor MarkProbeSuccess();
QColor MarkProbeFail();
QColor PauseBars();  // the two bars of the pause indicator
}
