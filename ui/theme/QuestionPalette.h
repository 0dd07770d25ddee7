#pragma once
// The colours of questionnaire questions: the error mark, the options' chosen and unchosen
// looks, the dual-task cards and the ramp a section colours its scales from.
#include "ui/theme/ThemePalette.h"

#include <QColor>

namespace Palette {
// Label and outlines of a question whose answer does not pass.
inline QColor QuestionError() { return QColor(210, 60, 60, 255); }
// An option's frame and text while chosen, and its frame while not.
inline QColor OptionFrameChosen() { return QColor(0x2F, 0x6F, 0xED, 38); }
inline QColor OptionBorderChosen() { return QColor(0x2F, 0x6F, 0xED); }
inline QColor OptionTextChosen() { return QColor(0x1C, 0x4F, 0xB8); }
inline QColor OptionFrame() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor OptionBorder() { return QColor(0xD5, 0xD9, 0xE0); }
inline QColor OptionText() { return QColor(0x1F, 0x23, 0x2B); }
// A coloured scale shows no number on an option that is not chosen.
inline QColor ScaleTextUnchosen() { return QColor(0, 0, 0, 0); }
inline QColor ScaleRampFrom() { return QColor(0x4C, 0xAF, 0x50); }
inline QColor ScaleRampMid() { return QColor(0xF2, 0xC1, 0x2E); }
inline QColor ScaleRampTo() { return QColor(0xD2, 0x3C, 0x3C); }
// A dual-task card: its title while chosen, its frame while not.
inline QColor CardTitleChosen() { return QColor(66, 68, 76); }
inline QColor CardFrame() { return QColor(0xFF, 0xFF, 0xFF); }
}
