#pragma once
// The named colours of the interface. Screens and styles use these names, never literals.
#include <QColor>

namespace Palette {
inline QColor Background() { return QColor(0xF5, 0xF6, 0xF8); }
inline QColor Surface() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor SurfaceAlt() { return QColor(0xEE, 0xF0, 0xF3); }
inline QColor Border() { return QColor(0xD5, 0xD9, 0xE0); }
inline QColor Text() { return QColor(0x1F, 0x23, 0x2B); }
inline QColor TextMuted() { return QColor(0x6B, 0x72, 0x80); }
inline QColor TextOnAccent() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor Accent() { return QColor(0x2F, 0x6F, 0xED); }
inline QColor AccentOver() { return QColor(0x24, 0x5E, 0xD6); }
inline QColor AccentPressed() { return QColor(0x1C, 0x4F, 0xB8); }
inline QColor AccentSoft() { return QColor(0xE3, 0xEC, 0xFD); }
inline QColor Danger() { return QColor(0xD9, 0x3B, 0x3B); }
inline QColor DangerOver() { return QColor(0xC3, 0x2F, 0x2F); }
inline QColor DangerPressed() { return QColor(0xA8, 0x26, 0x26); }
inline QColor Success() { return QColor(0x1E, 0x9E, 0x62); }
inline QColor Warning() { return QColor(0xE8, 0xA3, 0x17); }
inline QColor Disabled() { return QColor(0xC9, 0xCE, 0xD6); }
inline QColor Transparent() { return QColor(0, 0, 0, 0); }
// Text selection in fields.
inline QColor Selection() { return QColor(0x2F, 0x6F, 0xED, 90); }
// The identity tint: a graphic drawn in its own colour.
inline QColor NoTint() { return QColor(0xFF, 0xFF, 0xFF); }
// The identity tint at alpha 0: the graphic hides.
inline QColor HiddenTint() { return QColor(0xFF, 0xFF, 0xFF, 0); }
// A selectable's default colour block (tints over its graphic).
inline QColor TintHighlighted() { return QColor(0xF5, 0xF5, 0xF5); }
inline QColor TintPressed() { return QColor(0xC8, 0xC8, 0xC8); }
inline QColor TintDisabled() { return QColor(0xC8, 0xC8, 0xC8, 0x80); }
}
