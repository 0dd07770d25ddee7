#pragma once
// Sizes of the training scene's session screens: the assessment's meters, its timeline and
// the developer picker's exercise list.
#include "ui/theme/Metrics.h"

namespace Sizes {
inline constexpr int AssessmentWidth = 900;    // the result screen's card
inline constexpr int AssessmentPage = 420;     // its page area at least
inline constexpr int MeterHeight = 10;         // a result's meter
inline constexpr int CapsuleHeight = 8;        // a part of the video's timeline
inline constexpr int TimelineArrow = 12;
inline constexpr int AssessmentVideo = 240;
inline constexpr int PickerListWidth = 320;    // the developer picker's exercises
inline constexpr int PickerIcon = 64;
}
