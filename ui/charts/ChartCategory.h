#pragma once
// One named category of a line chart as plain data: a line through its points, or a curve of a
// start point and straight segments that can be made smooth. Its read points are what is drawn.
#include "ui/charts/ChartCategoryStyle.h"

#include <QPointF>

#include <vector>

enum class ChartCategoryKind { Line, Curve };

struct ChartCategory {
    ChartCategoryKind kind = ChartCategoryKind::Line;
    bool enabled = true;
    bool smooth = false;  // curves only
    ChartCategoryStyle style;
    std::vector<QPointF> data;  // the points given: for a curve its start, then each segment's end

    // The points drawn: the data, or for a smooth curve the samples through it.
    const std::vector<QPointF>& ReadPoints() const;
    void Touch() { _readValid = false; }

private:
    mutable std::vector<QPointF> _read;
    mutable bool _readValid = false;
};
