/*
 * Binds the chart library's three factory functions and calls them to make views. A failed load
 * leaves the pointers null and the error text set, so the New methods return null instead of
 * calling into nothing.
 */
#include "ui/charts/ChartModule.h"

#include "engine/core/ProgramModule.h"

const ChartModule& ChartModule::Shared()
{
    // Initialised once, so a failed load is kept too and not tried again.
    static const ChartModule module = Load(QStringLiteral("libvxocharts.so"), QStringLiteral(VXO_CHARTS_MODULE));
    return module;
}

ChartModule ChartModule::Load(const QString& fileName, const QString& buildPath)
{
    const ProgramModule::Loaded loaded =
        ProgramModule::Load(fileName, buildPath, {"vxo_charts_new_line", "vxo_charts_new_bar", "vxo_charts_new_pie"}, "Chart");
    ChartModule m;
    m._error = loaded.error;
    if (!loaded.symbols.empty()) {
        // The indexes follow the order of the names passed to Load above; change both together.
        m._line = reinterpret_cast<NewLineFn>(loaded.symbols[0]);
        m._bar = reinterpret_cast<NewBarFn>(loaded.symbols[1]);
        m._pie = reinterpret_cast<NewPieFn>(loaded.symbols[2]);
    }
    return m;
}

LineChartBackend* ChartModule::NewLine(QWidget* parent, LineChartHost& host, const ChartLook& look) const
{
    return _line ? _line(parent, &host, &look) : nullptr;
}

BarChartBackend* ChartModule::NewBar(QWidget* parent, BarChartHost& host, const ChartLook& look) const
{
    return _bar ? _bar(parent, &host, &look) : nullptr;
}

PieChartBackend* ChartModule::NewPie(QWidget* parent, const ChartLook& look) const
{
    return _pie ? _pie(parent, &look) : nullptr;
}
