#pragma once
// The look of one chart category: its line (colour, thickness, dash), an optional fill under
// the line or between it and another curve, its points (size 0 hides them) and whether the
// line stands out while the pointer is on it.
#include "ui/theme/ChartStyles.h"

#include <QString>

struct ChartCategoryStyle {
    ChartLineStyle line;
    ChartFillStyle fill;  // no fill while its colour is invalid
    QString fillTo;       // empty: the fill runs down to the horizontal axis; else to that curve
    ChartPointStyle point;
    bool hoverEffect = false;

    bool HasFill() const { return fill.color.isValid() && fill.color.alpha() > 0; }
    bool HasPoints() const { return point.size > 0; }
    bool operator==(const ChartCategoryStyle&) const = default;
};
