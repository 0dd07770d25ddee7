#pragma once
// The individual session page's look: the trial-class meters' bars, the class colours of the
// response-time curve, the answer circles and the range gradient, and the session
// calendar's day tiles.
#include "engine/widgets/Styles.h"

#include <QColor>

namespace SessionDetailStyles {
// A class meter's bar: filling, and complete (the class holds every trial).
const SliderStyle& MeterIncomplete();
const SliderStyle& MeterComplete();
// The curve, its points and the highlighted trials' points.
QColor CurveLine();
QColor CurvePoint();
QColor HighlightedTrial();
// An answer's circle and number before a range colours them; the average's circle.
QColor AnswerDefault();
QColor AverageCircle();
// A range answer's colour from its lowest (0) to its highest (1) value.
QColor RangeLow();
QColor RangeHigh();
// Day tiles of the session calendar.
QColor DayWithSessionsText();
QColor DayNoSession();
QColor DayNormal();
QColor DayHover();
QColor DaySelected();
QColor DayToday();
}

// The page's sizes.
namespace SessionDetailSizes {
inline constexpr int DayCell = 32;        // a day tile of the session calendar
inline constexpr int DayStep = 36;        // from one tile to the next
inline constexpr int PickerPanel = 300;   // the picker's panel
inline constexpr int PickerButton = 320;  // the picker's dropdown button
inline constexpr int Radar = 300;         // the trial classes' radar
inline constexpr int CurveHeight = 240;   // the response-time curve
inline constexpr int Check = 16;          // the ticked day's mark
inline constexpr int Meter = 180;         // a class meter's bar
}
