#pragma once
// The coach page's milestone colours: the mark of one user's milestone by type (with the
// angle it is turned to), the count and frame of a shared milestone by type, the neutral
// colour of any other type, and the referred-users rows' text and separator shades.
#include "engine/widgets/Palette.h"

#include <QColor>
#include <QString>

#include <optional>

namespace CoachPalette {
struct MarkLook {
    QColor color;
    float angle = 0;  // degrees
};
// "positive" and "negative"; none for any other type (the mark keeps its look).
inline std::optional<MarkLook> SingleUserType(const QString& type)
{
    if (type == QLatin1String("positive")) return MarkLook{QColor::fromRgbF(0.5f, 0.89f, 0.89f, 1), 45};
    if (type == QLatin1String("negative")) return MarkLook{QColor::fromRgbF(1, 0.49f, 0.33f, 1), -45};
    return std::nullopt;
}
inline QColor Neutral() { return Palette::TextMuted(); }
inline QColor Clear() { return QColor(0, 0, 0, 0); }
// An unknown type takes the neutral colour.
inline QColor MultiUserType(const QString& type)
{
    if (type == QLatin1String("positive")) return QColor::fromRgbF(0.43f, 0.95f, 0.67f, 1);
    if (type == QLatin1String("negative")) return QColor::fromRgbF(1, 0.36f, 0.28f, 1);
    return Neutral();
}
inline QColor WithAlpha(QColor c, float a)
{
    c.setAlphaF(a);
    return c;
}
inline QColor TextBlurred() { return WithAlpha(Palette::Text(), 0.25f); }
inline QColor TextNeutral() { return WithAlpha(Palette::Text(), 0.75f); }
inline QColor SeparatorNeutral() { return WithAlpha(Palette::Text(), 0.15f); }
inline QColor SeparatorHighlighted() { return WithAlpha(Palette::Text(), 0.5f); }
inline QColor MultiUserBlurred() { return WithAlpha(Palette::Text(), 0.5f); }
}
