#pragma once
// The member tables' colours: a cell's text for an active member and for an inactive member,
// an invitation or an empty activity cell; the row under the pointer and a ticked row; the
// grey of a disabled dashboard button.
#include "engine/widgets/Palette.h"

#include <QColor>

namespace TablePalette {
inline QColor ActiveText() { return Palette::Text(); }
inline QColor InactiveText() { return QColor(0x9C, 0xA3, 0xAF); }
inline QColor RowHover() { return Palette::SurfaceAlt(); }
inline QColor RowSelected() { return Palette::AccentSoft(); }
// 104, 107, 114 of 255.
inline QColor ButtonDisabled() { return QColor::fromRgbF(0.40784314f, 0.41960785f, 0.44705883f, 1); }
// The section tabs and the pager on the page's light background.
inline QColor TabSelected() { return Palette::Accent(); }
inline QColor TabDeselected() { return Palette::SurfaceAlt(); }
inline QColor TabTextSelected() { return Palette::TextOnAccent(); }
inline QColor TabTextDeselected() { return Palette::Text(); }
inline QColor PageChevron() { return Palette::Text(); }
inline QColor PageChevronOff() { return Palette::Disabled(); }
// A row button's icon.
inline QColor RowIcon() { return Palette::TextMuted(); }
// The label and icon of a filled dashboard button.
inline QColor FillButtonContent() { return QColor(0, 0, 0); }
}
