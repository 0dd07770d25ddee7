/*
 * Gives a chart view its bare, themed look. Setup creates the chart and StyleAxis colours an axis
 * made elsewhere; both copy the ChartStyles values current at the call, so a later change of theme
 * does not reach them.
 */
#include "ui/charts/ChartFrame.h"

#include "ui/theme/ChartStyles.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>

namespace ChartFrame {
QChart* Setup(QChartView* view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing);
    auto* c = new QChart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    c->setBackgroundBrush(ChartStyles::PlotBackground());
    c->setAnimationOptions(QChart::NoAnimation);
    view->setChart(c);
    return c;
}

void StyleAxis(QAbstractAxis* axis)
{
    const ChartAxisFont font = ChartStyles::AxisFont();
    axis->setLabelsColor(font.color);
    axis->setGridLineColor(font.grid);
    axis->setMinorGridLineVisible(false);
    axis->setTitleBrush(font.color);
}
}
