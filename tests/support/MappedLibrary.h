#pragma once
// Whether this process has a library mapped (its file name, or a part of it): a module loaded
// on first use shows here only once it has loaded.
#include <QFile>

inline bool Mapped(const QByteArray& library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
