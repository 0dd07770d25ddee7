/*
 * Checks that a window-sized gradient fill stays within the two-thread cap that
 * PaintThreads::Limit puts on Qt's global pool, and that the picture still comes out whole. The
 * pool belongs to the whole process, so the test empties it first and puts its maximum back at the
 * end.
 */
#include "engine/platform/PaintThreads.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {
int PooledThreads()
{
    int n = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // The kernel keeps at most 15 characters of a thread's name, and "Thread (pooled)" is
        // exactly 15. The file ends with a newline, hence the prefix test.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)")) ++n;
    }
    return n;
}
}

// A window-sized gradient is what the sign-in background paints: Qt splits it into 14 tasks.
TEST(PaintThreads, AWindowSizedGradientFillRaisesAtMostTwoPoolThreads)
{
    if (!QFile::exists(QStringLiteral("/proc/self/task"))) GTEST_SKIP() << "no per-thread view of the process";
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int before = pool.maxThreadCount();
    pool.waitForDone();
    pool.setMaxThreadCount(before);  // waitForDone keeps the count; the threads are gone
    PaintThreads::Limit();
    EXPECT_GE(pool.maxThreadCount(), 1);
    EXPECT_LE(pool.maxThreadCount(), 2);

    QImage image(1440, 900, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, 1440, 900);
    gradient.setColorAt(0, QColor(240, 244, 255));
    gradient.setColorAt(1, QColor(236, 232, 252));
    QPainter(&image).fillRect(image.rect(), gradient);
    // Idle pool threads linger for a while before they expire, so counting after the fill still
    // finds those it raised.
    EXPECT_LE(PooledThreads(), 2);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(240, 244, 255));  // the fill itself still happens whole
    EXPECT_NE(image.pixelColor(1439, 899), image.pixelColor(0, 0));

    pool.waitForDone();
    pool.setMaxThreadCount(before);
}
