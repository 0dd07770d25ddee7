#pragma once
// The colours that the choosers (dropdowns, tabs, calendars) start with. Screens usually set
// their own; these are the values a component has when it is created.
#include <QColor>

namespace PickerColors {
// Nested dropdown entries.
inline QColor NestedEntryText() { return QColor::fromRgbF(0.83137256f, 0.8117647f, 0.78431374f, 1); }
inline QColor NestedEntrySelectedText() { return QColor::fromRgbF(0.30980393f, 0.23921569f, 0.1882353f, 1); }
// Category dropdown headings.
inline QColor SectionExpanded() { return QColor::fromRgbF(1, 0.86f, 0.6f, 1); }
inline QColor SectionCollapsed() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
// Tab headers drawn as panels.
inline QColor TabPanelSelected() { return QColor(71, 73, 79, 255); }
inline QColor TabPanelHidden() { return QColor(56, 58, 65, 255); }
inline QColor TabLabelSelected() { return QColor(213, 189, 153, 255); }
inline QColor TabLabelHidden() { return QColor(160, 133, 92, 255); }
// Action tabs.
inline QColor TabButtonSelected() { return QColor::fromRgbF(0, 0, 0, 0.33f); }
inline QColor TabButtonDeselected() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
inline QColor TabTextSelected() { return QColor::fromRgbF(1, 0.86f, 0.6f, 1); }
inline QColor TabTextDeselected() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
// Text tabs.
inline QColor SimpleTabSelected() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
inline QColor SimpleTabUnselected() { return QColor::fromRgbF(1, 1, 1, 0.4f); }
// Single-date calendar.
inline QColor DayText() { return QColor::fromRgbF(1, 1, 1, 200 / 255.0f); }
inline QColor OtherMonthDayText() { return QColor::fromRgbF(1, 1, 1, 60 / 255.0f); }
inline QColor SelectedDayButton() { return QColor::fromRgbF(1, 168 / 255.0f, 0, 1); }
inline QColor SelectedDayText() { return QColor::fromRgbF(0, 0, 0, 1); }
// Tints over a graphic's own colour: as it is, gone, and muted (a day that cannot be picked).
inline QColor TintFull() { return QColor(255, 255, 255, 255); }
inline QColor TintNone() { return QColor(255, 255, 255, 0); }
inline QColor TintMuted() { return QColor(255, 255, 255, 90); }
// Dark surfaces the choosers are drawn on in the sample screens.
inline QColor DarkSurface() { return QColor(38, 40, 46); }
inline QColor DarkSurfaceRaised() { return QColor(50, 53, 60); }
inline QColor DarkLine() { return QColor(70, 73, 82); }
}
