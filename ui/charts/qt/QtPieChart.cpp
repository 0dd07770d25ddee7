/*
 * Builds a pie or ring as one Qt Charts series in which the value slices come first and a filler
 * slice stays last. A slice's index is its place in the order of adding, so slices are added
 * before their values are set.
 */
#include "ui/charts/qt/QtPieChart.h"

#include "ui/charts/qt/ChartModuleEntry.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>

QtPieChart::QtPieChart(QWidget* parent, const ChartLook& look) : QtChartView(parent)
{
    QChart* chart = ChartFrame::Setup(this, look);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundVisible(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    _series = new QPieSeries();
    _series->setPieSize(1.0);
    // The filler starts at 1 and new slices at 0, so until values arrive it fills the whole
    // circle.
    _empty = _series->append(QString(), 1);
    _empty->setColor(look.pieEmpty);
    _empty->setBorderColor(look.pieEmpty);
    chart->addSeries(_series);
}

void QtPieChart::AddSlice(const QString& category, const QColor& color)
{
    // Slices go before the empty one, in the order they are set up.
    auto* slice = new QPieSlice(category, 0);
    slice->setColor(color);
    slice->setBorderColor(color);
    // The count before the push is the filler's own position: with two slices present the third
    // goes in at 2 and the filler moves to 3.
    _series->insert(int(_slices.size()), slice);
    _slices.push_back(slice);
}

// An index outside the added slices, negative ones included, makes at() throw.
void QtPieChart::SetSliceValue(int index, double value) { _slices.at(size_t(index))->setValue(value); }
void QtPieChart::SetEmptyShown(bool shown) { _empty->setValue(shown ? 1 : 0); }
void QtPieChart::SetHoleSize(double hole) { _series->setHoleSize(hole); }

PieChartBackend* vxo_charts_new_pie(QWidget* parent, const ChartLook* look)
{
    return new QtPieChart(parent, *look);
}
