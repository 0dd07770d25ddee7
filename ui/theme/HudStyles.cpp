/*
 * Hands out the exercise screen's fixed text, panel, slider and mark values. Each style accessor
 * builds one constant object on its first call and returns a reference to that same object from
 * then on, so callers share it and may keep the reference until the program ends. The plain
 * colours are returned by value instead. No call depends on another having run before.
 */
#include "ui/theme/HudStyles.h"

#include <algorithm>

namespace HudStyles {
const TextStyle& Value()
{
    static const TextStyle s{16, QColor(0xF4, 0xF7, 0xFF), true, false};
    return s;
}
const TextStyle& Caption()
{
    static const TextStyle s{13, QColor(0xC9, 0xD3, 0xE8), false, false};
    return s;
}
const TextStyle& Countdown()
{
    static const TextStyle s{72, QColor(0xFF, 0xFF, 0xFF), true, false};
    return s;
}
const TextStyle& FpsLabel()
{
    static const TextStyle s{25, QColor(0xFF, 0x00, 0x00), false, false};
    return s;
}
const TextStyle& PauseTitle()
{
    static const TextStyle s{28, QColor(0xFF, 0xFF, 0xFF), true, false};
    return s;
}
const SurfaceStyle& Panel()
{
    static const SurfaceStyle s{QColor(10, 14, 24, 170), {}, QColor(255, 255, 255, 40), 1, false, 10, {}};
    return s;
}
const SliderStyle& Progress()
{
    static const SliderStyle s{
        QColor(255, 255, 255, 50), QColor(0x5B, 0x9B, 0xFF), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), 6, 0};
    return s;
}
const SliderStyle& ChannelSlider(int channel)
{
    static const SliderStyle styles[] = {
        {QColor(255, 255, 255, 50), QColor(0xE5, 0x48, 0x4D), QColor(0xF4, 0xF7, 0xFF), QColor(0, 0, 0, 60), 6, 16},
        {QColor(255, 255, 255, 50), QColor(0x2E, 0xC2, 0x7E), QColor(0xF4, 0xF7, 0xFF), QColor(0, 0, 0, 60), 6, 16},
        {QColor(255, 255, 255, 50), QColor(0x5B, 0x9B, 0xFF), QColor(0xF4, 0xF7, 0xFF), QColor(0, 0, 0, 60), 6, 16},
        {QColor(255, 255, 255, 50), QColor(0xC9, 0xD3, 0xE8), QColor(0xF4, 0xF7, 0xFF), QColor(0, 0, 0, 60), 6, 16},
    };
    // Clamping keeps the index inside the four rows: -1 gives row 0 and 7 gives row 3, so a bad
    // channel never reads past the array. A fifth row stays unreachable until the upper bound is
    // raised with it.
    return styles[std::clamp(channel, 0, 3)];
}
QColor BlackFade() { return QColor(0, 0, 0); }
QColor MarkPending() { return QColor(255, 255, 255, 70); }
QColor MarkSuccess() { return QColor(0x2E, 0xC2, 0x7E); }
QColor MarkFail() { return QColor(0xE5, 0x48, 0x4D); }
QColor MarkProbeSuccess() { return QColor(0x5B, 0x9B, 0xFF); }
QColor MarkProbeFail() { return QColor(0xF5, 0xA5, 0x24); }
QColor PauseBars() { return QColor(0xFF, 0xFF, 0xFF); }
}
