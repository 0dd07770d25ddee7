/*
 * Prepares the bare chart that a view then fills with series and axes, colours each axis it is
 * given, and hands a view's minimum size up to its parent widget.
 */
#include "ui/charts/qt/ChartFrame.h"

#include "ui/charts/ChartBackends.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>

namespace ChartFrame {
QChart* Setup(QChartView* view, const ChartLook& look)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing);
    auto* c = new QChart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    c->setBackgroundBrush(look.plotBackground);
    c->setAnimationOptions(QChart::NoAnimation);
    view->setChart(c);
    return c;
}

void StyleAxis(QAbstractAxis* axis, const ChartAxisFont& font)
{
    axis->setLabelsColor(font.color);
    axis->setGridLineColor(font.grid);
    axis->setMinorGridLineVisible(false);
    axis->setTitleBrush(font.color);
}

void PassMinimum(QChartView* view)
{
    // Takes the larger of each dimension, so the front's minimum only grows: a view's 200x150 over
    // a front's 300x100 gives 300x150.
    if (QWidget* front = view->parentWidget()) front->setMinimumSize(view->minimumSize().expandedTo(front->minimumSize()));
}
}
