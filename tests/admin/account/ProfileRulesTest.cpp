/*
 * Calls the profile rules directly, with no window, service or signed-in user, so a failure here
 * points at a rule and not at a page. Dates and passwords run through case tables whose names are
 * streamed into the failure text, while code lookups and lists are checked value by value. The
 * tests share no state and can run in any order.
 */
#include "admin/account/ProfileRules.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace ProfileRules;

TEST(ProfileRules, BirthDatesAreCheckedAsTypedDates)
{
    // Month and day are picker positions counted from zero: 3, 30 means 31 April and 1, 28 means
    // 29 February. A position of -1 is a picker with nothing chosen.
    struct Case {
        const char* name;
        int month, day;
        QString year;
        QString expected;  // empty: refused
    } cases[] = {
        {"April has 30 days", 3, 30, "1995", ""},
        {"29 February of a leap year", 1, 28, "1996", "1996-02-29"},
        {"29 February of 2000", 1, 28, "2000", "2000-02-29"},
        {"29 February of 1900 (not a leap year)", 1, 28, "1900", ""},
        {"30 February", 1, 29, "1996", ""},
        {"a picker on its placeholder", -1, 3, "1996", ""},
        {"no year", 2, 3, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date = BirthDate(c.month, c.day, c.year);
        // A refused date turns into a null QString, which Qt compares equal to the empty expected
        // text.
        EXPECT_EQ(date ? date->toString("yyyy-MM-dd") : QString(), c.expected) << c.name;
    }
}

TEST(ProfileRules, TheStoredBirthDateKeepsItsWrittenDay)
{
    EXPECT_EQ(StoredBirthDate("1996-02-29T00:00:00"), QDate(1996, 2, 29));
    EXPECT_EQ(StoredBirthDate("1996-02-29T00:00:00+14:00"), QDate(1996, 2, 29));  // no shift to local time
    EXPECT_EQ(StoredBirthDate("2/29/1996"), QDate(1996, 2, 29));
    EXPECT_FALSE(StoredBirthDate("someday"));
    EXPECT_FALSE(StoredBirthDate(""));
}

TEST(ProfileRules, CodeTablesAndLists)
{
    EXPECT_EQ(GenderIndex("M"), 0);
    EXPECT_EQ(GenderIndex("F"), 1);
    EXPECT_EQ(GenderIndex("O"), 2);
    EXPECT_EQ(GenderIndex("X"), -1);
    EXPECT_EQ(GenderIndex("m"), -1);
    EXPECT_EQ(GenderCode(2), "O");
    EXPECT_EQ(GenderCode(-1), "");
    // Blanks around a purpose do not prevent a match, whereas the gender lookup above refuses even
    // a lower-case "m".
    EXPECT_EQ(PurposeIndex("  low functioning "), 2);
    EXPECT_EQ(PurposeIndex(""), -1);
    EXPECT_EQ(PurposeIndex("Fun"), -1);
    EXPECT_EQ(PurposeAt(3), "Other");
    const QStringList years = BirthYears(2026);
    EXPECT_EQ(years.first(), "2021");
    EXPECT_EQ(years.last(), "1900");
    // The newest year is five before the one passed in, 2026 - 5 = 2021, and counting down to 1900
    // inclusive gives 2021 - 1900 + 1 = 122 entries.
    EXPECT_EQ(years.size(), 122);
    EXPECT_EQ(MonthNames().size(), 12);
}

TEST(ProfileRules, PasswordChecksRunInOrder)
{
    struct Case {
        const char* name;
        QString current, next, confirmation;
        QStringList toasts;
        // newAndConfirm covers typed values that are wrong together: different, weak or equal to
        // the current password. Empty fields set their own flags and leave it false.
        bool currentMissing, newMissing, confirmMissing, newAndConfirm;
    } cases[] = {
        {"current and confirmation empty", "", "Abcdefg1", "",
         {"Please enter your current password", "Please confirm your new password"}, true, false, true, false},
        {"all three empty", "", "", "",
         {"Please enter your current password", "Please enter a new password", "Please confirm your new password"},
         true, true, true, false},
        {"current empty, confirmation typed: no further toast", "", "Abcdefg1", "Abcdefg2",
         {"Please enter your current password"}, true, false, false, false},
        {"confirmation differs", "x", "Abcdefg1", "Abcdefg2", {PasswordsDifferText}, false, false, false, true},
        {"weak new password", "x", "abcdefg1", "abcdefg1", {WeakPasswordText}, false, false, false, true},
        {"the same password three times", "Passw0rd!", "Passw0rd!", "Passw0rd!", {SamePasswordText}, false, false,
         false, true},
        {"all good", "Old-pass1", "Abcdefg1", "Abcdefg1", {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        const PasswordCheck check = CheckPassword(c.current, c.next, c.confirmation);
        EXPECT_EQ(check.toasts, c.toasts) << c.name;
        EXPECT_EQ(check.currentMissing, c.currentMissing) << c.name;
        EXPECT_EQ(check.newMissing, c.newMissing) << c.name;
        EXPECT_EQ(check.confirmMissing, c.confirmMissing) << c.name;
        EXPECT_EQ(check.newAndConfirmWrong, c.newAndConfirm) << c.name;
        EXPECT_EQ(check.Passed(), c.toasts.isEmpty()) << c.name;
    }
}
