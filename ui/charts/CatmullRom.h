#pragma once
// Uniform Catmull-Rom smoothing through a row of points: the curve passes through every point,
// the end points are repeated as their missing neighbours, and each segment is sampled
// SamplesPerSegment times. It overshoots where the points turn, as the spline does; the samples
// are what a smooth curve reads back as its points.
#include <QPointF>

#include <vector>

namespace CatmullRom {
constexpr int SamplesPerSegment = 12;
std::vector<QPointF> Sample(const std::vector<QPointF>& points);
}
