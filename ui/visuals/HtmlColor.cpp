/*
 * Turns a text into a colour, or into nullopt when it is malformed. After a '#' the count of
 * digits picks the format; other texts go to Qt's colour names.
 */
#include "ui/visuals/HtmlColor.h"

#include <algorithm>

std::optional<QColor> HtmlColor::Parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(u'#')) {
        const QString digits = t.mid(1);
        // Hex digits only: the number reader alone would also take a sign or a "0x" prefix.
        const bool hexOnly = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
        });
        bool ok = false;
        const uint value = hexOnly ? digits.toUInt(&ok, 16) : 0;
        if (!ok) return std::nullopt;
        // Digit i from the left, doubled by the factor 17: in "#F80" nibble(1) is 8 * 17 = 136,
        // the same as 0x88.
        auto nibble = [&](int i) { return int((value >> (4 * (digits.size() - 1 - i))) & 0xF) * 17; };
        // Pair i from the left: in "#FF8000" byte(1) shifts by 8 * (3 - 1 - 1) = 8 bits and gives
        // 0x80 = 128.
        auto byte = [&](int i) { return int((value >> (8 * (digits.size() / 2 - 1 - i))) & 0xFF); };
        switch (digits.size()) {
        case 3: return QColor(nibble(0), nibble(1), nibble(2));
        case 4: return QColor(nibble(0), nibble(1), nibble(2), nibble(3));
        case 6: return QColor(byte(0), byte(1), byte(2));
        // Split by hand because Qt's own parser reads eight digits with the alpha first.
        case 8: return QColor(byte(0), byte(1), byte(2), byte(3));
        default: return std::nullopt;
        }
    }
    if (t.isEmpty() || !QColor::isValidColorName(t)) return std::nullopt;
    return QColor::fromString(t);
}
