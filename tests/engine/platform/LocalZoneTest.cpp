/*
 * LocalZone::ReadRulesOnce sets TZ to the system zone file if TZ is unset and leaves a chosen zone
 * alone. Zone name and local time must stay the same across the call.
 */
#include "engine/platform/LocalZone.h"
#include "tests/support/ScopedTimeZone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(LocalZone, NamesTheSystemZoneFileOnlyWhenNoZoneIsSet)
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime"))) GTEST_SKIP() << "no system zone file";
    {
        ScopedTimeZone chosen("America/Santiago");
        LocalZone::ReadRulesOnce();
        EXPECT_EQ(qgetenv("TZ"), QByteArray("America/Santiago"));
    }
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");
    qunsetenv("TZ");
    // The C library rereads TZ here; changing the variable alone may leave the old rules in force.
    tzset();
    const QByteArray systemId = QTimeZone::systemTimeZoneId();
    const QDateTime instant(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
    const QDateTime before = instant.toLocalTime();

    LocalZone::ReadRulesOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemId);  // still reported by its name
    EXPECT_EQ(instant.toLocalTime().time(), before.time());

    if (had) qputenv("TZ", old);
    else qunsetenv("TZ");
    tzset();
}
