#pragma once
// The machine's one-minute load average, set beside a figure (state.counters["load1"]) so a
// slow figure on a busy machine reads as such.
#include <QFile>

#include <benchmark/benchmark.h>

inline double LoadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.readAll().split(' ').value(0).toDouble();
}

// A figure's goal set beside it (in the figure's own unit, e.g. "goal_us" or "goal_ratio"),
// with the load average the figure was measured under.
inline void ReportGoal(benchmark::State& state, const char* name, double goal)
{
    state.counters[name] = goal;
    state.counters["load1"] = LoadAverage();
}
