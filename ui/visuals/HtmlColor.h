#pragma once
// Colours written as HTML texts in data (the dashboard theme): "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" (alpha last, as rich text writes it) or a colour name.
#include <QColor>
#include <QString>
#include <optional>

namespace HtmlColor {
std::optional<QColor> Parse(const QString& text);
}
