#pragma once
// The machine's one-minute load average, set beside a figure (state.counters["load1"]) so a
// slow figure on a busy machine reads as such.
#include <QFile>

inline double LoadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.readAll().split(' ').value(0).toDouble();
}
