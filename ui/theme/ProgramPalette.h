#pragma once
// The program designer's colours: session-mode and questionnaire pills and their slots, the
// session-group header over a single mode, and the phase panels around them.
#include "ui/theme/ThemePalette.h"

#include <QColor>

namespace Palette {
// Pills and filled slots: the service's presets and the organisation's own.
inline QColor DefaultSessionColor() { return QColor::fromRgbF(0.46f, 0.69f, 0.75f, 1); }
inline QColor CustomSessionColor() { return QColor::fromRgbF(0.8f, 0.76f, 0.69f, 1); }
inline QColor EmptySessionSlotColor() { return QColor::fromRgbF(0.46f, 0.69f, 0.75f, 1); }
inline QColor DefaultQuestionnaireColor() { return QColor::fromRgbF(0.53f, 0.83f, 0.6f, 1); }
inline QColor CustomQuestionnaireColor() { return QColor::fromRgbF(0.53f, 0.83f, 0.6f, 1); }
inline QColor EmptyQuestionnaireSlotColor() { return QColor::fromRgbF(0.53f, 0.83f, 0.6f, 1); }
// The count of programs in a session mode's used-in line, over the accent band.
inline QColor UsedInCount() { return QColor(0xFF, 0xFF, 0xFF); }
// A session group's header text and arrow: dark over a single mode's colour, light otherwise.
inline QColor SessionHeaderDark() { return QColor::fromRgbF(0, 0, 0, 0.6f); }
inline QColor SessionHeaderLight() { return QColor::fromRgbF(1, 1, 1, 0.6f); }
// The group header's own background under the overlay, and the phase panel's parts.
inline QColor SessionHeaderBase() { return QColor(0x3A, 0x44, 0x5C); }
inline QColor PhasePanelFill() { return QColor(0xF4, 0xF6, 0xFA); }
inline QColor PhaseOutline() { return QColor(0x3B, 0x7B, 0xF2); }
// Program queue rows: an entry, an entry ticked for a move, a row without entry.
inline QColor QueueRowFill() { return QColor(0xF4, 0xF6, 0xFA); }
inline QColor QueueRowTicked() { return QColor(0xDD, 0xE8, 0xFD); }
inline QColor QueueRowEmpty() { return QColor(0xFA, 0xFB, 0xFD); }
// The faint mark over a slot that takes the pill being dragged.
inline QColor DropHover() { return QColor(255, 255, 255, 110); }
}
