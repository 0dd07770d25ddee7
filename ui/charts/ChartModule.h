#pragma once
// The charts sit on Qt Charts, which brings Qt OpenGL with it: they are built as a module of
// their own (libvxocharts.so beside the program), loaded when the first chart is made rather
// than at start. A module that does not load is reported once; its charts then show a notice.
#include "ui/charts/ChartBackends.h"

#include <QString>

class ChartModule {
public:
    // Beside the program, else the build tree's copy (tests, benchmarks); loaded on the first call.
    static const ChartModule& Shared();
    // `fileName` beside the program, else `buildPath`.
    static ChartModule Load(const QString& fileName, const QString& buildPath);

    // Each a view made a child of `parent`, which owns it; null without the module.
    LineChartBackend* NewLine(QWidget* parent, LineChartHost& host, const ChartLook& look) const;
    BarChartBackend* NewBar(QWidget* parent, BarChartHost& host, const ChartLook& look) const;
    PieChartBackend* NewPie(QWidget* parent, const ChartLook& look) const;
    const QString& Error() const { return _error; }

    using NewLineFn = LineChartBackend* (*)(QWidget*, LineChartHost*, const ChartLook*);
    using NewBarFn = BarChartBackend* (*)(QWidget*, BarChartHost*, const ChartLook*);
    using NewPieFn = PieChartBackend* (*)(QWidget*, const ChartLook*);

private:
    NewLineFn _line = nullptr;
    NewBarFn _bar = nullptr;
    NewPieFn _pie = nullptr;
    QString _error;
};
