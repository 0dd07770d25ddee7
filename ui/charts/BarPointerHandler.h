#pragma once
// What a bar of a BarChart tells the screen: the chart names each handler of a new bar after
// the bar's category and passes it the pointer's enter, exit and press on that bar. A screen
// derives from it; SetBarStyle changes the look of the handler's own bar.
#include "ui/theme/ChartStyles.h"

#include <QPointer>
#include <QString>

class BarChart;

class BarPointerHandler {
public:
    virtual ~BarPointerHandler() = default;

    QString CategoryName;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}

    void SetBarStyle(const ChartBarStyle& style);
    BarChart* Chart() const { return _chart; }

private:
    friend class BarChart;
    QPointer<BarChart> _chart;
};
