/*
 * Checks .NET-style composite formatting, where items such as {0:0.00} are filled from a list of
 * values under a given locale. The invariant locale must give English names and a decimal point
 * whatever the machine is set to. Malformed input must yield some text, not an error.
 */
#include "engine/platform/CultureFormat.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
const QLocale kInv = CultureFormat::Invariant();
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

TEST(CultureFormatTest, InvariantHasEnglishNamesAndPointSeparator)
{
    EXPECT_EQ(kInv.monthName(3, QLocale::LongFormat), "March");
    // QLocale counts days from Monday as 1, so 2 is Tuesday.
    EXPECT_EQ(kInv.dayName(2, QLocale::ShortFormat), "Tue");
    EXPECT_EQ(kInv.decimalPoint(), ".");
}

TEST(CultureFormatTest, CompositeItems)
{
    EXPECT_EQ(CultureFormat::Composite("{0:0.00}", {3.5}, kInv), "3.50");
    EXPECT_EQ(CultureFormat::Composite("{0:000.##}", {7.0}, kInv), "007");
    EXPECT_EQ(CultureFormat::Composite("[{0},{1}]", {qint64{3}, 1.25}, kInv), "[3,1.25]");
    EXPECT_EQ(CultureFormat::Composite("+{0}%", {qint64{12}}, kInv), "+12%");
    // n0 takes its grouping from the locale, hence the comma in 1,234.
    EXPECT_EQ(CultureFormat::Composite("{0:n0} users", {qint64{1234}}, kEn), "1,234 users");
    EXPECT_EQ(CultureFormat::Composite("Current Baseline:  {0:0.00}", {2.0f}, kInv), "Current Baseline:  2.00");
    EXPECT_EQ(CultureFormat::Composite("{0:MMM dd}", {QDateTime(QDate(2024, 3, 2), QTime(0, 0))}, kInv), "Mar 02");
    // Doubled braces stand for literal ones: "{{" gives "{", then {0} gives "x", then "}}" gives
    // "}".
    EXPECT_EQ(CultureFormat::Composite("{{{0}}}", {QString("x")}, kInv), "{x}");
    EXPECT_EQ(CultureFormat::Composite("[{0,4}|{0,-4}]", {qint64{7}}, kInv), "[   7|7   ]");
}

TEST(CultureFormatTest, MalformedCompositeNeverFails)
{
    // An index past the end of the list yields nothing, while an item that is not closed is copied
    // as it stands.
    EXPECT_EQ(CultureFormat::Composite("{1}", {qint64{1}}, kInv), "");
    EXPECT_EQ(CultureFormat::Composite("a {0", {qint64{1}}, kInv), "a {0");
    EXPECT_EQ(CultureFormat::Composite("{x}", {qint64{1}}, kInv), "");
    EXPECT_EQ(CultureFormat::Composite("", {}, kInv), "");
}
}  // namespace
