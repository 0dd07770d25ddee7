/*
 * Holds the global thread pool's maximum to one or two threads.
 */
#include "engine/platform/PaintThreads.h"

#include <QThreadPool>

#include <algorithm>

void PaintThreads::Limit()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::clamp(pool.maxThreadCount(), 1, 2));
}
