#pragma once
// The colours small controls have when they are created (switches, radio options, check-box
// swaps, tooltip locks, the page selector, the count slider). Screens usually set their own.
#include <QColor>

namespace ControlColors {
// The on/off switch, drawn light over a dark bar.
inline QColor SwitchTrackOn() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
inline QColor SwitchTrackOff() { return QColor::fromRgbF(1, 1, 1, 0.1f); }
inline QColor SwitchKnobOn() { return QColor::fromRgbF(1, 1, 1, 0.9f); }
inline QColor SwitchKnobOff() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
inline QColor SwitchTextActive() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
inline QColor SwitchTextInactive() { return QColor::fromRgbF(1, 1, 1, 0.4f); }
// Shaped radio options.
inline QColor RadioTextSelected() { return QColor::fromRgbF(0, 0, 0, 0.75f); }
inline QColor RadioShapeSelected() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
inline QColor RadioTextUnselected() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
inline QColor RadioShapeUnselected() { return QColor::fromRgbF(1, 1, 1, 0.25f); }
// A check box that tints its graphics.
inline QColor SwapOn() { return QColor::fromRgbF(1, 0.86f, 0.6f, 1); }
inline QColor SwapOff() { return QColor::fromRgbF(1, 1, 1, 0.78f); }
// A locked feature's images and texts.
inline QColor LockImageEnabled() { return QColor::fromRgbF(1, 1, 1, 1); }
inline QColor LockImageDisabled() { return QColor::fromRgbF(1, 1, 1, 0.25f); }
inline QColor LockTextEnabled() { return QColor::fromRgbF(0, 0, 0, 1); }
inline QColor LockTextDisabled() { return QColor::fromRgbF(0, 0, 0, 0.3f); }
// The page selector.
inline QColor PageSelected() { return QColor(160, 133, 92, 255); }
inline QColor PageUnselected() { return QColor(49, 51, 57, 255); }
inline QColor PageChevronSelected() { return QColor(160, 133, 92, 255); }
inline QColor PageChevronUnselected() { return QColor(71, 73, 82, 255); }
inline QColor PageTextSelected() { return QColor(160, 133, 92, 255); }
inline QColor PageTextUnselected() { return QColor(71, 73, 82, 255); }
// The count slider's label.
inline QColor CountDefault() { return QColor::fromRgbF(0.153f, 0.216f, 0.278f, 1); }
inline QColor CountEmpty() { return QColor::fromRgbF(1, 1, 1, 0.4f); }
}
