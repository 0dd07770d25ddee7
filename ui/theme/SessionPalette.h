#pragma once
// The colours of the training scene's session screens: the warm-up's settings icon, the
// assessment video's timeline and the developer picker's option labels.
#include "ui/theme/ThemePalette.h"

#include <QColor>

namespace Palette {
// The warm-up's settings icon while its popup is closed and while it is open.
inline QColor WarmUpSettingsInactive() { return QColor::fromRgbF(0.34f, 0.86f, 0.4f, 0.35f); }
inline QColor WarmUpSettingsActive() { return QColor::fromRgbF(0.09f, 0.85f, 0.17f, 1); }
// The assessment video's timeline: the part being explained and the others.
inline QColor CapsuleActive() { return QColor::fromRgbF(0.21f, 1, 0.84f, 1); }
inline QColor CapsuleInactive() { return QColor::fromRgbF(1, 1, 1, 0.25f); }
inline QColor TimelineLabelActive() { return QColor::fromRgbF(0.21f, 1, 0.84f, 1); }
inline QColor TimelineLabelInactive() { return QColor::fromRgbF(0.21f, 1, 0.84f, 0); }
inline QColor TimelineArrowActive() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
inline QColor TimelineArrowInactive() { return QColor::fromRgbF(1, 1, 1, 0.25f); }
// The developer picker's exercise labels: chosen and not chosen.
inline QColor PickerOptionChosen() { return QColor(0x31, 0x33, 0x39); }
inline QColor PickerOptionIdle() { return QColor(0x7C, 0x7C, 0x7D); }
// The probe question's reveal: the right answer and a wrong choice.
inline QColor ProbeAnswerRight() { return QColor(0x3C, 0xB4, 0x5A); }
inline QColor ProbeAnswerWrong() { return QColor(0xD2, 0x3C, 0x3C); }
// The probe's picture is drawn untinted; only its opacity changes.
inline QColor ProbePicture() { return QColor(0xFF, 0xFF, 0xFF); }
}
