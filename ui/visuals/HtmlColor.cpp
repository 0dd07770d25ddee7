#include "ui/visuals/HtmlColor.h"

std::optional<QColor> HtmlColor::Parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(u'#')) {
        const QString digits = t.mid(1);
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        auto nibble = [&](int i) { return int((value >> (4 * (digits.size() - 1 - i))) & 0xF) * 17; };
        auto byte = [&](int i) { return int((value >> (8 * (digits.size() / 2 - 1 - i))) & 0xFF); };
        switch (digits.size()) {
        case 3: return QColor(nibble(0), nibble(1), nibble(2));
        case 4: return QColor(nibble(0), nibble(1), nibble(2), nibble(3));
        case 6: return QColor(byte(0), byte(1), byte(2));
        case 8: return QColor(byte(0), byte(1), byte(2), byte(3));
        default: return std::nullopt;
        }
    }
    if (t.isEmpty() || !QColor::isValidColorName(t)) return std::nullopt;
    return QColor::fromString(t);
}
