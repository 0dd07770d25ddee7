#pragma once
// The graphs' look: typed line, fill, point and bar styles with the named instances the
// statistics screens pick, the axes' fonts, and the colours of the ring, gauge and radar widgets.
#include <QColor>
#include <Qt>

struct ChartLineStyle {
    QColor color;
    double thickness = 2;  // 0 hides the line
    Qt::PenStyle dash = Qt::SolidLine;
    bool operator==(const ChartLineStyle&) const = default;
};

struct ChartFillStyle {
    QColor color;  // a fill with an invalid colour is no fill
    bool operator==(const ChartFillStyle&) const = default;
};

struct ChartPointStyle {
    enum class Shape { Circle, Square };
    QColor color;
    QColor border;
    double size = 0;  // diameter in pixels; 0 hides the points
    Shape shape = Shape::Circle;
    bool operator==(const ChartPointStyle&) const = default;
};

struct ChartBarStyle {
    QColor color;
    QColor border;
    bool operator==(const ChartBarStyle&) const = default;
};

struct ChartAxisFont {
    int mainSize = 12;  // division labels
    int subSize = 11;   // the axis title under them
    QColor color;
    QColor grid;
};

namespace ChartStyles {
// A compared user's line: normal, dimmed (another user hovered or selected), hovered, selected.
enum class UserLook { Normal, Dimmed, Highlight, Selected };
ChartLineStyle UserLine(UserLook look);
ChartPointStyle UserPoint();
ChartLineStyle AverageLine();
ChartLineStyle AllGroupsLine(bool highlighted);
ChartLineStyle BandEdge();
ChartFillStyle BandFill(bool highlighted);  // the normative band between its two curves
ChartLineStyle ScoreLine();
ChartLineStyle SpeedLine();
ChartFillStyle UnderLineFill();
ChartPointStyle DataPoint();
ChartPointStyle HighlightPoint();
ChartLineStyle ZeroLine();
// Bars: normal, hovered and selected, each for a value of 0 or more and for one below 0.
enum class BarLook { Normal, NormalInverted, Hover, HoverInverted, Selected, SelectedInverted };
ChartBarStyle Bar(BarLook look);
ChartAxisFont AxisFont();
QColor PlotBackground();

// Ring, gauge and radar widgets.
QColor RingBackground();
QColor RingFrom(int fill);  // fill 1 or 2: colour 1 of its gradient
QColor RingTo(int fill);
QColor GaugeBase();  // an unlit step: black at opacity 0.2
QColor GaugeFrom();
QColor GaugeTo();
QColor RadarRing();  // colour of the rings; their opacities come from the widget
QColor RadarLine();
QColor RadarHandle();
QColor RadarLabel();
// The organisation home's activity ring: one colour per activity bucket, and the empty ring.
enum class ActivitySlice { Active, RecentlyActive, RecentlyInactive, Inactive };
QColor Activity(ActivitySlice slice);
QColor PieEmpty();
}
