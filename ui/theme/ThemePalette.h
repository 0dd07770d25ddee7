#pragma once
// The toolkit's named colours beyond the primitives' base palette (engine/widgets/Palette.h):
// the brand gradient, backdrops, colours on the accent, overlays and shadows. Screens and
// styles name these; literals live only here and in the base palette.
#include "engine/widgets/Palette.h"

#include <QColor>
#include <QString>

namespace Palette {
inline QColor BrandFrom() { return QColor(0x3B, 0x7B, 0xF2); }
inline QColor BrandTo() { return QColor(0x6A, 0x4C, 0xE0); }
inline QColor HeroFrom() { return QColor(0x2F, 0x6F, 0xED); }
inline QColor BackdropFrom() { return QColor(0xEE, 0xF3, 0xFD); }
inline QColor BackdropMid() { return QColor(0xF5, 0xF6, 0xF8); }
inline QColor BackdropTo() { return QColor(0xEF, 0xEA, 0xFB); }
inline QColor OnAccent() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor OnAccentSoft() { return QColor(255, 255, 255, 200); }
inline QColor OnAccentMuted() { return QColor(255, 255, 255, 170); }
inline QColor OnAccentVeil() { return QColor(255, 255, 255, 50); }
inline QColor AccentSoftPressed() { return QColor(0xD0, 0xDD, 0xFA); }
inline QColor DangerSoft() { return QColor(0xFB, 0xE4, 0xE4); }
inline QColor WarningSoft() { return QColor(0xFD, 0xF3, 0xDC); }
inline QColor WarningBorder() { return QColor(0xF1, 0xD3, 0x8C); }
inline QColor Scrim() { return QColor(15, 23, 42, 110); }
inline QColor ShadowCard() { return QColor(20, 30, 60, 38); }
inline QColor ShadowPopup() { return QColor(15, 23, 42, 70); }
inline QColor ShadowToast() { return QColor(15, 23, 42, 40); }
inline QColor ShadowList() { return QColor(0, 0, 0, 40); }
// The confirmation popup's icon colours.
inline QColor IconWarning() { return QColor::fromRgbF(0.9529412f, 0.8f, 0, 1); }
inline QColor IconDanger() { return QColor::fromRgbF(0.85490197f, 0.19607843f, 0.19607843f, 1); }
inline QColor IconDangerHidden() { return QColor::fromRgbF(0.85490197f, 0.19607843f, 0.19607843f, 0); }
// The transition button's icon and background, at rest and under the pointer.
inline QColor IconRest() { return QColor::fromRgbF(1, 1, 1, 0.6f); }
inline QColor IconHover() { return QColor::fromRgbF(0.96f, 0.64f, 0, 1); }
inline QColor HoverVeil() { return QColor::fromRgbF(0, 0, 0, 0.24f); }
// A program tile's archive and restore tints.
inline QColor ProgramDelete() { return QColor::fromRgbF(1, 0, 0, 1); }
inline QColor ProgramRestore() { return QColor::fromRgbF(0.96f, 0.64f, 0, 1); }
// The veil over a program tile that holds its actions.
inline QColor TileOverlay() { return QColor(15, 23, 42, 235); }
// The trainee home's next-session line on the hero card: the session, or none on offer.
inline QColor SessionHighlight() { return QColor(0xFF, 0xDB, 0x99); }
inline QColor SessionUnavailable() { return QColor(0x68, 0x76, 0x82); }
// A form field whose check failed; the offending line of an import file.
inline QColor FieldError() { return QColor::fromRgbF(1, 0, 0, 1); }
inline QColor ImportErrorText() { return QColor(0xFF, 0x50, 0x50); }
// A colour as rich text names it ("#RRGGBB").
inline QString RichTextName(const QColor& color) { return color.name(QColor::HexRgb).toUpper(); }
}
