/*
 * Supplies the session page's meter styles and its curve, answer, range and calendar colours. The
 * two meter styles are built once on first use and returned by reference, while the colours are
 * made anew per call. The meters share all values but the second colour, so swapping one for the
 * other changes the colour and not the geometry.
 */
#include "ui/theme/SessionDetailStyles.h"

#include "engine/widgets/Palette.h"

namespace SessionDetailStyles {
const SliderStyle& MeterIncomplete()
{
    static const SliderStyle s{Palette::SurfaceAlt(), Palette::Accent(), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), 10, 0};
    return s;
}
const SliderStyle& MeterComplete()
{
    static const SliderStyle s{Palette::SurfaceAlt(), Palette::Success(), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), 10, 0};
    return s;
}
QColor CurveLine() { return QColor(0x2F, 0x6F, 0xED); }
QColor CurvePoint() { return QColor(0x2F, 0x6F, 0xED); }
QColor HighlightedTrial() { return QColor(0xE8, 0x6A, 0x17); }
// The alpha is 0.75 x 255 = 191.25, cut to 191.
QColor AnswerDefault() { return QColor(0x1F, 0x23, 0x2B, 191); }  // the text colour at 75 %
QColor AverageCircle() { return QColor(0x6B, 0x72, 0x80); }
QColor RangeLow() { return QColor(0xD9, 0x3B, 0x3B); }
QColor RangeHigh() { return QColor(0x1E, 0x9E, 0x62); }
QColor DayWithSessionsText() { return QColor(0x1F, 0x23, 0x2B); }
QColor DayNoSession() { return QColor(0xF5, 0xF6, 0xF8); }
QColor DayNormal() { return QColor(0xE3, 0xEC, 0xFD); }
QColor DayHover() { return QColor(0xC7, 0xD8, 0xFB); }
QColor DaySelected() { return QColor(0x2F, 0x6F, 0xED); }
QColor DayToday() { return QColor(0xFF, 0xF1, 0xD6); }
}
