/*
 * Stretches one content widget between two offsets, again on each resize or offset change, and
 * signals once all children are placed.
 */
#include "stats/compare/BarChartArea.h"

#include <cmath>

BarChartArea::BarChartArea(QWidget* parent) : QWidget(parent), _content(new QWidget(this))
{
    _content->setObjectName(QStringLiteral("BarChartRect"));
}

void BarChartArea::SetOffsets(double left, double right)
{
    _left = left;
    _right = right;
    Place();
}

void BarChartArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void BarChartArea::Place()
{
    const int left = int(std::lround(_left));
    // With width 400, left -200 and right 100 the span is 700. The floor of 1 keeps it positive
    // when the offsets cross.
    const int span = std::max(1, int(std::lround(width() - _left + _right)));
    _content->setGeometry(left, 0, span, height());
    for (QObject* child : _content->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setGeometry(0, 0, span, height());
    // Other children (the lines over the bars) cover the frame itself.
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != _content) w->setGeometry(rect());
    emit Relaid();
}
