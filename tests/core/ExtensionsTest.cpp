/*
 * Pure helper functions are driven with tables of inputs and expected results: date parsing and
 * formatting, week and month arithmetic, number and currency text, string search, flat JSON,
 * shuffling and cloning. Date tests install a ScopedTimeZone before they build local values,
 * because the expected offsets depend on it. Tests that change the default locale put the C locale
 * back at their end, since that setting is shared by the whole process. Unreadable dates give a
 * fixed minimum date, while text helpers that can fail return a result to be asked with Ok()
 * first.
 */
#include "core/Extensions.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <set>

namespace {
// These locales are passed explicitly, so the expected separators do not depend on the machine's
// settings.
const QLocale kEn(QLocale::English, QLocale::UnitedStates);
const QLocale kFr(QLocale::French, QLocale::France);

// The result is in local time, so its UTC offset follows the zone in force; a test that checks
// offsets must set the zone before calling this.
QDateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

TEST(ExtensionsTest, ServiceDateCarriesTheOffsetOfThatInstant)
{
    ScopedTimeZone paris("Europe/Paris");
    struct Row {
        QDateTime date;
        const char* text;
    } rows[] = {
        {Local(2024, 3, 5, 14, 7, 9, 42), "2024-03-05 14:07:09.042 +01:00"},
        {Local(2024, 3, 5, 14, 7, 9), "2024-03-05 14:07:09.000 +01:00"},
        {Local(2024, 7, 14, 8, 0, 0, 5), "2024-07-14 08:00:00.005 +02:00"},  // summer time
        {Local(2024, 3, 31, 1, 59, 59), "2024-03-31 01:59:59.000 +01:00"},   // just before the change
        {Local(2024, 3, 31, 3, 0, 0), "2024-03-31 03:00:00.000 +02:00"},     // just after it
        {QDateTime(QDate(2024, 7, 14), QTime(6, 0), Qt::UTC), "2024-07-14 06:00:00.000 +00:00"},
    };
    for (const Row& r : rows) EXPECT_EQ(Extensions::ToStringAPI(r.date), r.text);
}

TEST(ExtensionsTest, ServiceDateRoundTripsThroughParsing)
{
    ScopedTimeZone paris("Europe/Paris");
    // One winter and one summer date, so both Paris offsets, +01:00 and +02:00, travel through the
    // text, and the milliseconds have to survive as well.
    for (const QDateTime& d : {Local(2024, 1, 15, 9, 30, 0, 250), Local(2024, 8, 1, 23, 59, 59, 999)}) {
        const QDateTime back = Extensions::ToDateTimeAPI(Extensions::ToStringAPI(d), true);
        EXPECT_EQ(back, d);
        // QDateTime equality compares instants, so the clock time is checked separately to show
        // that the parsed value also reads the same locally.
        EXPECT_EQ(back.time(), d.time());
    }
}

TEST(ExtensionsTest, ParsingKinds)
{
    ScopedTimeZone paris("Europe/Paris");
    // An offset gives the local clock of that instant.
    EXPECT_EQ(Extensions::ToDateTimeAPI("2024-07-14 06:00:00.000 +00:00", false).time(), QTime(8, 0));
    // The Z suffix counts as an offset of zero, so 06:00 becomes 08:00 in July.
    EXPECT_EQ(Extensions::ToDateTimeAPI("2024-07-14T06:00:00Z", true).time(), QTime(8, 0));
    // Without an offset the clock stays as written, or counts as UTC when converting.
    EXPECT_EQ(Extensions::ToDateTimeAPI("2024-07-14 06:00:00", false).time(), QTime(6, 0));
    // Read as UTC, 06:00 is 08:00 in Paris in July (+02:00), but only 07:00 for the January date
    // below (+01:00).
    EXPECT_EQ(Extensions::ToDateTimeAPI("2024-07-14 06:00:00", true).time(), QTime(8, 0));
    EXPECT_EQ(Extensions::ToDateTimeAPI("01/15/2024 06:00:00", true).time(), QTime(7, 0));
    // ToUTCTime: unspecified counts as local clock time.
    const QDateTime utc = Extensions::ToUTCTime("2024-07-14 08:00:00");
    EXPECT_EQ(utc.timeSpec(), Qt::UTC);
    EXPECT_EQ(utc.time(), QTime(6, 0));
    // The written offset wins over the Paris zone: 08:00 at +03:00 is 05:00 UTC.
    EXPECT_EQ(Extensions::ToUTCTime("2024-01-14 08:00:00 +03:00").time(), QTime(5, 0));

    QDateTime out;
    // A date without a time is accepted and means local midnight.
    EXPECT_TRUE(Extensions::TryToDateTime("2024-03-05", out));
    EXPECT_EQ(out, Local(2024, 3, 5));
}

TEST(ExtensionsTest, ClockTimesThatTheZoneSkipsAreKeptAsWritten)
{
    // Daylight saving starts at 02:00 in Paris and at midnight in Santiago: those clock times
    // never happen locally, yet the texts are dates like any other.
    struct Row {
        const char* zone;
        const char* text;
        QDate date;
        QTime time;
        // At the standard offset of +01:00, 02:30 in Paris is 01:30 UTC; at -04:00, midnight in
        // Santiago is 04:00 UTC.
        QDateTime utc;  // the clock time at the zone's standard offset
    } rows[] = {
        {"Europe/Paris", "2024-03-31 02:30:00", QDate(2024, 3, 31), QTime(2, 30),
         QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC)},
        {"America/Santiago", "2024-09-08", QDate(2024, 9, 8), QTime(0, 0),
         QDateTime(QDate(2024, 9, 8), QTime(4, 0), Qt::UTC)},
        {"America/Santiago", "09/08/2024", QDate(2024, 9, 8), QTime(0, 0),
         QDateTime(QDate(2024, 9, 8), QTime(4, 0), Qt::UTC)},
    };
    for (const Row& r : rows) {
        // The zone is set for each row, because a clock time skipped in one zone is an ordinary
        // time in another.
        ScopedTimeZone zone(r.zone);
        const QDateTime asWritten = Extensions::ToDateTimeAPI(r.text, false);
        // An invalid value has no useful date or time to compare, so the test stops here instead
        // of reporting a string of follow-on failures.
        ASSERT_TRUE(asWritten.isValid()) << r.zone << " " << r.text;
        EXPECT_EQ(asWritten.date(), r.date) << r.zone << " " << r.text;
        EXPECT_EQ(asWritten.time(), r.time) << r.zone << " " << r.text;
        // Formatting has to show the written clock time too, not one pushed out of the gap, such
        // as 03:30 for 02:30.
        EXPECT_EQ(Extensions::ToDateStringPretty(asWritten, "MM/dd/yyyy HH:mm"),
                  r.date.toString("MM/dd/yyyy") + " " + r.time.toString("HH:mm"));

        QDateTime tried;
        EXPECT_TRUE(Extensions::TryToDateTime(r.text, tried)) << r.zone << " " << r.text;
        EXPECT_EQ(tried.date(), r.date) << r.zone << " " << r.text;
        EXPECT_EQ(tried.time(), r.time) << r.zone << " " << r.text;

        const QDateTime utc = Extensions::ToUTCTime(r.text);
        EXPECT_EQ(utc.timeSpec(), Qt::UTC) << r.zone << " " << r.text;
        EXPECT_EQ(utc, r.utc) << r.zone << " " << r.text;

        // Read as universal time the text has a local clock time like any other.
        EXPECT_EQ(Extensions::ToDateTimeAPI(r.text, true), QDateTime(r.date, r.time, Qt::UTC).toLocalTime())
            << r.zone << " " << r.text;
    }
}

TEST(ExtensionsTest, UnreadableTextsGiveTheMinimumDate)
{
    // A failed parse yields this valid date, not an invalid QDateTime, so isValid() does not
    // reveal the failure; TryToDateTime also returns false.
    const QDateTime min = Extensions::MinDate();
    EXPECT_EQ(min.date(), QDate(1, 1, 1));
    EXPECT_EQ(min.time(), QTime(0, 0));
    // The last text has a readable date and time, yet its impossible offset makes the whole text
    // unreadable.
    for (const char* text : {"", "no date", "2024-13-01", "31/31/2024", "2024-03-05 10:00 +99:00"}) {
        EXPECT_EQ(Extensions::ToDateTimeAPI(text, true), min) << text;
        EXPECT_EQ(Extensions::ToDateTimeAPI(text, false), min) << text;
        EXPECT_EQ(Extensions::ToUTCTime(text).date(), QDate(1, 1, 1)) << text;
        // Starting from a real date shows that a failed try overwrites out with the minimum and
        // does not leave the old value in place.
        QDateTime out = Local(2020, 1, 1);
        EXPECT_FALSE(Extensions::TryToDateTime(text, out)) << text;
        EXPECT_EQ(out, min) << text;
    }
    EXPECT_EQ(Extensions::ToDateStringPretty(QString("no date"), "MM/dd/yyyy"), "01/01/0001");
    EXPECT_EQ(Extensions::ToDateStringPretty(QString(), "MM/dd/yyyy"), "01/01/0001");
}

TEST(ExtensionsTest, PrettyDatesUseInvariantNames)
{
    ScopedTimeZone paris("Europe/Paris");
    // With a French default, month names taken from the current locale would differ from the
    // expected English ones.
    QLocale::setDefault(kFr);
    // 13:07 UTC is 14:07 in Paris in March, which the twelve-hour pattern prints as 2:07 PM.
    EXPECT_EQ(Extensions::ToDateStringPretty(QString("2024-03-05 13:07:09.000 +00:00"), "MMM dd, yyyy h:mm tt"),
              "Mar 05, 2024 2:07 PM");
    const QDateTime withOffset(QDate(2024, 3, 5), QTime(22, 30), Qt::OffsetFromUTC, -5 * 3600);
    // A value with its own offset is not moved to the Paris zone: 22:30 stays 22:30. In this
    // pattern zzz prints the offset, where Qt's own formats use it for milliseconds.
    EXPECT_EQ(Extensions::ToDateStringPretty(withOffset, "MMMM dd, yyyy HH:mm zzz"), "March 05, 2024 22:30 -05:00");
    // The default locale outlives the test, so it is reset for the tests that run afterwards.
    QLocale::setDefault(QLocale::c());
}

TEST(ExtensionsTest, WeekArithmetic)
{
    struct Row {
        QDateTime dt;
        Qt::DayOfWeek first;
        QDate start;
    } rows[] = {
        {Local(2024, 3, 4, 15), Qt::Monday, QDate(2024, 3, 4)},   // a Monday stays
        {Local(2024, 3, 10, 15), Qt::Monday, QDate(2024, 3, 4)},  // a Sunday goes back six days
        {Local(2024, 3, 10, 15), Qt::Sunday, QDate(2024, 3, 10)},
        {Local(2024, 3, 9, 23, 59), Qt::Sunday, QDate(2024, 3, 3)},
        {Local(2024, 1, 2), Qt::Wednesday, QDate(2023, 12, 27)},  // across a year
    };
    for (const Row& r : rows) {
        // The time of day is dropped: Saturday 9 March at 23:59, in a week starting on Sunday,
        // goes back six days to 3 March at 00:00.
        const QDateTime start = Extensions::StartOfWeek(r.dt, r.first);
        EXPECT_EQ(start, QDateTime(r.start, QTime(0, 0))) << r.dt.toString().toStdString();
        // The end is exclusive: it is midnight at the start of the next week. For the week of 4
        // March that is 11 March 00:00, not the last moment of 10 March.
        EXPECT_EQ(Extensions::EndOfWeek(r.dt, r.first), QDateTime(r.start.addDays(7), QTime(0, 0)));
    }
}

TEST(ExtensionsTest, MonthSteppingKeepsTheTargetDay)
{
    struct Row {
        QDate from;
        // A positive target is cut to the length of the month reached, so 31 becomes 30 in April.
        // With 0 or -3 the day of the source date is used, and it is cut in the same way.
        int target;
        // Steps may go backwards or cross a year: three months on from 10 November 2024 with
        // target 5 is 5 February 2025.
        int months;
        QDate expected;
    } rows[] = {
        {QDate(2024, 1, 31), 31, 1, QDate(2024, 2, 29)}, {QDate(2023, 1, 31), 31, 1, QDate(2023, 2, 28)},
        {QDate(2024, 1, 31), 0, 1, QDate(2024, 2, 29)},  // the platform's month step
        {QDate(2023, 1, 31), 0, 1, QDate(2023, 2, 28)},  {QDate(2024, 3, 15), 31, 1, QDate(2024, 4, 30)},
        {QDate(2024, 2, 29), 31, 1, QDate(2024, 3, 31)},  // the target comes back after a short month
        {QDate(2024, 11, 10), 5, 3, QDate(2025, 2, 5)},  {QDate(2024, 3, 31), 30, -1, QDate(2024, 2, 29)},
        {QDate(2024, 3, 15), -3, 0, QDate(2024, 3, 15)},
    };
    // Every row goes in at 17:45 and must come out at midnight, so the time of day is discarded
    // even when no month is stepped.
    for (const Row& r : rows)
        EXPECT_EQ(Extensions::GetDateFromTargetDay(QDateTime(r.from, QTime(17, 45)), r.target, r.months),
                  QDateTime(r.expected, QTime(0, 0)))
            << r.from.toString().toStdString() << " " << r.target << " " << r.months;
}

TEST(ExtensionsTest, DurationText)
{
    struct Row {
        qint64 seconds;
        const char* text;
    } rows[] = {
        {0, "0:00:00"},      {59, "0:00:59"},     {3725, "1:02:05"},
        {86399, "23:59:59"}, {90000, "25:00:00"},  // whole days count as hours
        {-3725, "1:02:05"},
    };
    // 3725 seconds are 3600 + 120 + 5, hence 1:02:05. Hours are not padded, and the sign is lost,
    // so -3725 gives the same text.
    for (const Row& r : rows) EXPECT_EQ(Extensions::ToStringTime(r.seconds), r.text) << r.seconds;
}

TEST(ExtensionsTest, DecimalFormat)
{
    struct Row {
        double value;
        int decimals;
        // This is the least number of digits before the decimal separator, filled with zeros: 12.5
        // with padding 4 gives 0012.5. With padding 0, 3.14159 still shows its 3.
        int padding;
        // When false, a fraction that rounds to zero is left out: 5 gives "5" and 0.004 gives "0"
        // at two decimals. When true, 5 gives "5.00".
        bool showZero;
        const char* en;
        const char* fr;
    } rows[] = {
        {5, 2, 1, false, "5", "5"},
        {5, 2, 1, true, "5.00", "5,00"},
        {7, 0, 3, false, "007", "007"},
        {3.14159, 2, 0, false, "3.14", "3,14"},
        {2.345, 2, 0, true, "2.35", "2,35"},
        {-0.5, 0, 1, true, "-1", "-1"},
        {12.5, 1, 4, true, "0012.5", "0012,5"},
        {1234567.25, 2, 1, true, "1234567.25", "1234567,25"},
        {0.004, 2, 1, false, "0", "0"},
        {3.5, -2, 1, true, "4", "4"},  // a negative count of decimals counts as none
    };
    for (const Row& r : rows) {
        // Halves round away from zero, so -0.5 without decimals gives -1. No group separators
        // appear, even in 1234567.25, unlike in the currency text.
        EXPECT_EQ(Extensions::ToDecimalFormat(r.value, r.decimals, r.padding, r.showZero, kEn), r.en) << r.value;
        EXPECT_EQ(Extensions::ToDecimalFormat(r.value, r.decimals, r.padding, r.showZero, kFr), r.fr) << r.value;
    }
    // The float overload is covered here; 2.5 has an exact binary form, so converting it adds no
    // stray digits.
    EXPECT_EQ(Extensions::ToDecimalFormat(2.5f, 2, 0, true, kEn), "2.50");
    QLocale::setDefault(kFr);
    EXPECT_EQ(Extensions::ToDecimalFormat(5.0, 2, 0, true), "5,00");  // current culture by default
    QLocale::setDefault(QLocale::c());
}

TEST(ExtensionsTest, CurrencyPutsTheGivenPrefixInFrontOfTheAmount)
{
    const QString nbsp(QChar(0x00A0));
    // The prefix is used exactly as given, including its trailing space, and the locale supplies
    // only the separators. A negative amount keeps its sign after the prefix.
    EXPECT_EQ(Extensions::ToCurrency(1234.5f, "CA$ ", kEn), "CA$ 1,234.50");
    EXPECT_EQ(Extensions::ToCurrency(0.0f, "US$", kEn), "US$0.00");
    EXPECT_EQ(Extensions::ToCurrency(-5.0f, "US$", kEn), "US$-5.00");
    // The euro comes last in French; the amount keeps every digit.
    EXPECT_EQ(Extensions::ToCurrency(1234.5f, "CA$ ", kFr), "CA$ 1" + kFr.groupSeparator() + "234,50");
    EXPECT_EQ(Extensions::ToCurrency(19.99f, "€", kFr), "€19,99");
}

TEST(ExtensionsTest, NumberOfDigits)
{
    struct Row {
        qint64 value;
        // The minus sign counts as a character, so -10 gives 3. The smallest qint64 has 19 digits
        // plus the sign, and it cannot be negated within its own type, so an implementation must
        // not rely on taking its absolute value.
        int digits;
    } rows[] = {
        {0, 1},
        {9, 1},
        {-1, 2},
        {-9, 2},
        {-10, 3},
        {10, 2},
        {1000000000, 10},
        {std::numeric_limits<qint64>::max(), 19},
        {std::numeric_limits<qint64>::min(), 20},
        {std::numeric_limits<qint64>::min() + 1, 20},
    };
    for (const Row& r : rows) EXPECT_EQ(Extensions::GetNumberOfDigits(r.value), r.digits) << r.value;
}

TEST(ExtensionsTest, MeanAndClosestValue)
{
    // An empty list gives 0 rather than a division by zero; the next case is 7.5 / 3 = 2.5.
    EXPECT_FLOAT_EQ(Extensions::GetMean({}), 0.0f);
    EXPECT_FLOAT_EQ(Extensions::GetMean({1.0f, 2.0f, 4.5f}), 2.5f);
    int index = -2;
    EXPECT_FLOAT_EQ(Extensions::GetClosestValueToTarget<float>({1, 3, 5}, 4.0f, index), 3.0f);
    EXPECT_EQ(index, 1);  // 3 and 5 are equally close; the earlier wins
    // A target beyond the list gives the nearest end, here the last element at index 2.
    EXPECT_FLOAT_EQ(Extensions::GetClosestValueToTarget<float>({1, 3, 5}, 100.0f, index), 5.0f);
    EXPECT_EQ(index, 2);
    // The value 0 could also be a real element, so the index of -1 is what marks an empty list. It
    // replaces the 2 left by the previous call.
    EXPECT_FLOAT_EQ(Extensions::GetClosestValueToTarget<float>({}, 1.0f, index), 0.0f);
    EXPECT_EQ(index, -1);
}

TEST(ExtensionsTest, TextHelpers)
{
    const QStringList list = {"Alpha", "beta"};
    EXPECT_TRUE(Extensions::Contains(list, "ALPHA", true));
    EXPECT_FALSE(Extensions::Contains(list, "ALPHA", false));
    EXPECT_TRUE(Extensions::Contains(list, "beta", false));
    // The empty list finds nothing, even when case is ignored.
    EXPECT_FALSE(Extensions::Contains({}, "x", true));

    EXPECT_EQ(Extensions::FirstCharToUpper("hello world", kEn).Value(), "Hello world");
    // The first letter is raised by Unicode rules, not just within ASCII, and the rest of the text
    // stays as it is.
    EXPECT_EQ(Extensions::FirstCharToUpper("éa", kFr).Value(), "Éa");
    const auto empty = Extensions::FirstCharToUpper(QString(), kEn);
    // The error is read only after Ok() is known to be false, so the test must stop here if the
    // call succeeded.
    ASSERT_FALSE(empty.Ok());
    EXPECT_EQ(empty.Error(), "Null string");
    // An empty but non-null string fails just like the null one above.
    EXPECT_FALSE(Extensions::FirstCharToUpper("", kEn).Ok());

    EXPECT_EQ(Extensions::GetStringBetween("Invited (a@b.com,c@d.com) now", u'(', u')').Value(), "a@b.com,c@d.com");
    // The outer pair counts: stopping at the first closing bracket would give "a(b" instead.
    EXPECT_EQ(Extensions::GetStringBetween("x(a(b)c)y", "(", ")").Value(), "a(b)c");
    // Nothing between the brackets is a success with an empty text, which differs from the
    // failures below for missing brackets.
    EXPECT_EQ(Extensions::GetStringBetween("()", "(", ")").Value(), "");
    EXPECT_FALSE(Extensions::GetStringBetween("no brackets", u'(', u')').Ok());
    EXPECT_FALSE(Extensions::GetStringBetween("only (open", u'(', u')').Ok());
    // Both brackets are present but in the wrong order, which must fail rather than produce a
    // negative length.
    EXPECT_FALSE(Extensions::GetStringBetween(")(", u'(', u')').Ok());
}

TEST(ExtensionsTest, FlatJsonObject)
{
    EXPECT_EQ(Extensions::ToJson({}), "{}");
    // Each value is written as a quoted string, numbers and booleans included, and booleans are
    // capitalised. Pairs keep the order given.
    EXPECT_EQ(Extensions::ToJson({{"a", 1}, {"b", true}}), R"({"a": "1","b": "True"})");
    EXPECT_EQ(Extensions::ToJson({{"mode", "dualtask"}, {"off", false}, {"none", QVariant()}}),
              R"({"mode": "dualtask","off": "False","none": ""})");
    // The large number is 2^53 + 1, which a double cannot hold, so passing it through floating
    // point would change its last digit.
    EXPECT_EQ(Extensions::ToJson({{"speed", 1.25}, {"big", qint64{9007199254740993}}}),
              R"({"speed": "1.25","big": "9007199254740993"})");
    // Texts are escaped as JSON strings so that no value can break the object.
    EXPECT_EQ(Extensions::ToJson({{"q\"k", "a\"b\\c"}, {"nl", "line1\nline2\t\x01"}}),
              "{\"q\\\"k\": \"a\\\"b\\\\c\",\"nl\": \"line1\\nline2\\t\\u0001\"}");
    EXPECT_EQ(Extensions::ToJson({{"name", QString::fromUtf8("Élodie 日本")}}),
              QString::fromUtf8("{\"name\": \"Élodie 日本\"}"));
}

TEST(ExtensionsTest, ShuffleIsAPermutationAndLeavesTinyListsAlone)
{
    // A fixed seed makes the run repeatable, so the check below that every order turns up cannot
    // fail by chance from one run to the next.
    QRandomGenerator random(1234);
    std::vector<int> empty;
    Extensions::Shuffle(empty, random);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one = {7};
    Extensions::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{7});

    std::set<std::vector<int>> seen;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> v = {0, 1, 2};
        Extensions::Shuffle(v, random);
        // Comparing as multisets ignores order but still notices an element that was lost or
        // doubled.
        EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{0, 1, 2}));
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);  // every order of three is reachable

    QList<QString> texts = {"a", "b", "c", "d"};
    // The same call has to accept a QList as well as a std::vector.
    Extensions::Shuffle(texts, random);
    EXPECT_EQ(texts.size(), 4);
}

// Combined with Outer, this puts vectors and strings at two depths, so a clone that shares inner
// storage would show up.
struct Nested {
    std::vector<int> values;
    QString name;
};
struct Outer {
    Nested inner;
    std::vector<Nested> list;
};

TEST(ExtensionsTest, DeepCloneSharesNothing)
{
    Outer source{{{1, 2}, "a"}, {{{3}, "b"}}};
    Outer copy = Extensions::DeepClone(source);
    // The copy is changed by growing a vector, writing into a string and editing an element inside
    // the nested list; the source must keep its old values in each of these places.
    copy.inner.values.push_back(9);
    copy.inner.name[0] = u'z';
    copy.list[0].values[0] = 42;
    EXPECT_EQ(source.inner.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(source.inner.name, "a");
    EXPECT_EQ(source.list[0].values[0], 3);
}
}  // namespace
