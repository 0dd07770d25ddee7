/*
 * Hands out the fixed highlight colours and sizes; the pulse circle is 18 across and its ring
 * grows to 36.
 */
#include "ui/theme/TourStyles.h"

namespace TourStyles {
const PulseStyle& Pulse()
{
    static const PulseStyle s{QColor(0x6A, 0x4C, 0xE0), QColor(0x6A, 0x4C, 0xE0, 120), 18, 1.4};
    return s;
}
QColor PurpleCircle() { return QColor(0x6A, 0x4C, 0xE0, 90); }
QColor Outline() { return QColor(0x6A, 0x4C, 0xE0); }
int OutlineWidth() { return 3; }
QColor Dim() { return QColor(15, 23, 42, 140); }
}
