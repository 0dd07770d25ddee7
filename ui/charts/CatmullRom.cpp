/*
 * Samples a smooth curve through a row of points, each segment shaped by its two ends and their
 * outer neighbours.
 */
#include "ui/charts/CatmullRom.h"

#include <cstddef>

namespace CatmullRom {
namespace {
QPointF At(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    // At t = 0 this gives p1 and at t = 1 it gives p2, so neighbouring segments meet at the given
    // points.
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}
}

std::vector<QPointF> Sample(const std::vector<QPointF>& points)
{
    // Also keeps the subtraction below from wrapping round on an empty list.
    if (points.size() < 2) return points;
    const std::size_t last = points.size() - 1;
    std::vector<QPointF> out;
    out.reserve(last * SamplesPerSegment + 1);
    for (std::size_t i = 0; i < last; ++i) {
        const QPointF& p0 = points[i == 0 ? 0 : i - 1];
        const QPointF& p3 = points[i + 1 == last ? last : i + 2];
        // Stops short of t = 1, where the next segment starts; three points give 2 * 12 + 1 = 25
        // samples.
        for (int k = 0; k < SamplesPerSegment; ++k)
            out.push_back(At(p0, points[i], points[i + 1], p3, double(k) / SamplesPerSegment));
    }
    out.push_back(points[last]);
    return out;
}
}
