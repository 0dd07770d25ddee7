/*
 * Numbers are formatted with .NET-style format strings and compared with the expected text, mostly
 * through one table that runs each row in English and in French. Separate tests cover percent
 * signs, 64-bit whole numbers, single precision, and special values or malformed formats. Custom
 * patterns such as "0.00" and standard ones such as "F2" round differently, so a case for one says
 * nothing about the other.
 */
#include "engine/platform/NumberFormat.h"

#include "engine/platform/CultureFormat.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const QLocale kEn(QLocale::English, QLocale::UnitedStates);
const QLocale kFr(QLocale::French, QLocale::France);
const QLocale kInv = CultureFormat::Invariant();

// French groups with a narrow no-break space and writes the euro after a no-break space.
QString Fr(QString text) { return text.replace(u'_', kFr.groupSeparator()).replace(u'~', QChar(0x00A0)); }

struct DoubleCase {
    const char* name;
    double value;
    const char* format;
    const char* en;
    // The marks stand for characters that are hard to tell from a plain blank in the source; Fr
    // puts the real ones in before comparing.
    const char* fr;  // '_' = French group separator, '~' = no-break space
};

class DoubleFormats : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormats, InEnglishAndFrench)
{
    const DoubleCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format, kEn), QString::fromUtf8(c.en)) << c.name;
    EXPECT_EQ(NumberFormat::Format(c.value, c.format, kFr), Fr(QString::fromUtf8(c.fr))) << c.name;
}

// In "0,," each comma divides by a thousand, so 1234567 becomes 1.234567 and prints as 1, while
// "%" multiplies by a hundred. A second section formats negatives without adding a sign. The third
// is chosen after rounding: 0.001 is 0.0 under the first section, so "zero" is printed.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleFormats,
    ::testing::Values(
        DoubleCase{"two decimals", 3.5, "0.00", "3.50", "3,50"},
        // 2.345 is stored just below the half; its 15 digits are 2.34500000000000.
        DoubleCase{"custom half rounds away from zero on the decimal digits", 2.345, "0.00", "2.35", "2,35"},
        DoubleCase{"negative half away from zero", -2.5, "0", "-3", "-3"},
        DoubleCase{"half to a whole number", 0.5, "0", "1", "1"},
        DoubleCase{"optional decimals dropped", 5.0, "0.##", "5", "5"},
        DoubleCase{"optional decimals kept", 3.14159, "0.##", "3.14", "3,14"},
        DoubleCase{"optional decimal trailing zero dropped", 2.50, "0.##", "2.5", "2,5"},
        DoubleCase{"zero padding", 7.0, "000", "007", "007"},
        DoubleCase{"padding with optional decimals", 7.25, "000.##", "007.25", "007,25"},
        DoubleCase{"grouping", 1234567.891, "#,##0", "1,234,568", "1_234_568"},
        DoubleCase{"grouping small", 12.0, "#,##0", "12", "12"}, DoubleCase{"grouping zero", 0.0, "#,##0", "0", "0"},
        DoubleCase{"hash alone on zero is empty", 0.0, "#", "", ""},
        DoubleCase{"hash fraction of a half", 0.5, "#.##", ".5", ",5"},
        DoubleCase{"scaling comma", 1234567.0, "0,,", "1", "1"},
        DoubleCase{"percent in a custom format", 0.256, "0.0%", "25.6%", "25,6%"},
        DoubleCase{"literal text and escapes", 5.0, "'n='0' pts'\\#", "n=5 pts#", "n=5 pts#"},
        DoubleCase{"sections: negative without sign", -5.0, "0.0;(0.0)", "(5.0)", "(5,0)"},
        DoubleCase{"sections: rounds to zero", 0.001, "0.0;-0.0;zero", "zero", "zero"},
        DoubleCase{"negative rounding to zero shows no sign", -0.001, "0.00", "0.00", "0,00"},
        DoubleCase{"fixed", 1234.5678, "F2", "1234.57", "1234,57"},
        // Standard formats round the exact binary value: 1.005 is 1.00499999999999989...
        DoubleCase{"fixed rounds the exact value", 1.005, "F2", "1.00", "1,00"},
        DoubleCase{"fixed exact half away from zero", 0.125, "F2", "0.13", "0,13"},
        DoubleCase{"fixed default decimals", 2.0, "F", "2.00", "2,00"},
        DoubleCase{"number no decimals", 1234567.5, "N0", "1,234,568", "1_234_568"},
        DoubleCase{"number lower case", 1234.0, "n0", "1,234", "1_234"},
        DoubleCase{"number negative", -1234.5, "N1", "-1,234.5", "-1_234,5"},
        DoubleCase{"currency", 1234.5, "C", "$1,234.50", "1_234,50~€"},
        DoubleCase{"currency negative", -5.0, "C", "-$5.00", "-5,00~€"},
        DoubleCase{"general shortest", 0.1, "G", "0.1", "0,1"}, DoubleCase{"general whole", 30.0, "G", "30", "30"},
        DoubleCase{"general large is scientific", 1e15, "G", "1E+15", "1E+15"},
        DoubleCase{"general small", 0.00001, "G", "1E-05", "1E-05"},
        DoubleCase{"general precision", 3.14159, "G3", "3.14", "3,14"},
        DoubleCase{"empty format is general", 1.5, "", "1.5", "1,5"},
        DoubleCase{"exponent custom", 1234.0, "0.0E+00", "1.2E+03", "1,2E+03"}));

TEST(NumberFormatTest, PercentFollowsTheCulture)
{
    EXPECT_EQ(NumberFormat::Format(0.5, "P0", kEn), "50%");
    EXPECT_EQ(NumberFormat::Format(0.5, "P0", kFr), QString("50") + QChar(0x00A0) + "%");
    // The invariant culture puts a blank before the percent sign, where English puts none.
    EXPECT_EQ(NumberFormat::Format(0.1234, "P1", kInv), "12.3 %");
}

TEST(NumberFormatTest, WholeNumbersKeepEveryDigit)
{
    // These values must not pass through a double, which holds 53 bits: the maximum would round up
    // to 9223372036854775808. The minimum has no positive counterpart in qint64, so a plain
    // negation to get its digits would overflow.
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(NumberFormat::Format(max, "0", kInv), "9223372036854775807");
    EXPECT_EQ(NumberFormat::Format(min, "0", kInv), "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(min, "N0", kEn), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Format(qint64{42}, "D5", kInv), "00042");
    // The number after X is the least count of digits, and the case of the letter decides the case
    // of the hex digits.
    EXPECT_EQ(NumberFormat::Format(qint64{255}, "X4", kInv), "00FF");
    EXPECT_EQ(NumberFormat::Format(qint64{255}, "x", kInv), "ff");
    EXPECT_EQ(NumberFormat::Format(qint64{1234}, "#,##0", kEn), "1,234");
}

TEST(NumberFormatTest, SinglePrecisionGeneralIsTheShortestFloatText)
{
    // Widened to double, 1.58f is about 1.58000004, so the text has to be found for the float
    // itself: the fewest digits that read back as the same value.
    EXPECT_EQ(NumberFormat::Format(1.58f, "G", kInv), "1.58");
    EXPECT_EQ(NumberFormat::Format(0.1f, "", kInv), "0.1");
    EXPECT_EQ(NumberFormat::Format(16777216.0f, "G", kInv), "16777216");
}

TEST(NumberFormatTest, SpecialValuesAndOddFormatsNeverFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Values that are not finite ignore the format altogether, even its decimals.
    EXPECT_EQ(NumberFormat::Format(nan, "0.00", kInv), "NaN");
    EXPECT_EQ(NumberFormat::Format(inf, "0.00", kInv), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-inf, "N0", kInv), "-Infinity");
    EXPECT_EQ(NumberFormat::Format(2.5, "D2", kInv), "2.5");  // whole-number format on a fraction
    // Without a digit placeholder the pattern is plain text, and the number does not appear at
    // all.
    EXPECT_EQ(NumberFormat::Format(2.5, "abc", kInv), "abc");
    // A quote that is never closed runs to the end of the format.
    EXPECT_EQ(NumberFormat::Format(2.5, "'unclosed", kInv), "unclosed");
    // 301 digits before the point, the point itself and two decimals make 304, so very large
    // values are written out in full.
    EXPECT_EQ(NumberFormat::Format(1e300, "0.00", kInv).size(), 304);
    EXPECT_EQ(NumberFormat::Format(1e-300, "F2", kInv), "0.00");
    // The largest double has 309 whole digits, and groups of three need (309 - 1) / 3 = 102
    // separators.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::max(), "N0", kInv).size(),
              309 + 102);  // digits and separators
}
}  // namespace
