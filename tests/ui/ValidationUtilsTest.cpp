/*
 * Checks the form rules and the CSV user import of ValidationUtils, mostly by running tables of
 * inputs against the answers expected. The email rule is tested three ways: by examples, by
 * comparing two forms of its pattern on generated texts, and with very long input. The import
 * answers through a callback, so its tests go through Import, which gathers that answer into an
 * ImportResult they can compare. Tests that expect a toast install a ToastCallback first and reset
 * the port before reading what it caught.
 */
#include "ui/ValidationUtils.h"

#include "ui/ValidationEmailPattern.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/ToastCallback.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct EmailCase {
    const char* text;
    bool valid;
};

class EmailRule : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailRule, Table)
{
    const EmailCase& c = GetParam();
    EXPECT_EQ(ValidationUtils::ValidateEmail(QString::fromUtf8(c.text)), c.valid) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmailRule,
    ::testing::Values(EmailCase{"a@bc.com", true},                // one-letter local part
                      EmailCase{"first.last@example.org", true},  // dotted local part
                      EmailCase{"jo@sub.example.co", true}, EmailCase{"a_b-c@ex-ample.com", true},
                      EmailCase{"élodie@example.fr", true},    // Unicode letters in the local part
                      EmailCase{"jo@exämple.com", true},       // and after the first letter of a label
                      EmailCase{"1@bc.com", false},            // one character that is no ASCII letter
                      EmailCase{"jo@b.com", false},            // a domain label of one character
                      EmailCase{"jo@example.museum", false},   // a top-level label of five letters
                      EmailCase{"jo+tag@example.com", false},  // plus sign
                      EmailCase{"jo@192.168.0.255", true}, EmailCase{"jo@192.168.0.256", false},
                      EmailCase{"jo@010.1.1.1", true},      // leading zeros below 200
                      EmailCase{"jo@example.com\n", true},  // the end anchor also matches before one final line feed
                      EmailCase{"jo@example.com\n\n", false}, EmailCase{"jo@example.c0m", false},
                      EmailCase{"jo@@example.com", false}, EmailCase{"jo.@example.com", false},
                      EmailCase{"jo@example..com", false}, EmailCase{"JO@EXAMPLE.COM", true}, EmailCase{"", false}));

TEST(ValidationUtilsTest, AbsentEmailFails) { EXPECT_FALSE(ValidationUtils::ValidateEmail(QString())); }

// The linear pattern must accept exactly what the rule's own text accepts.
TEST(ValidationUtilsTest, LinearEmailPatternAgreesWithTheRule)
{
    const QRegularExpression rule(ValidationEmailPattern::RuleText(), QRegularExpression::UseUnicodePropertiesOption);
    ASSERT_TRUE(rule.isValid());
    ASSERT_TRUE(ValidationEmailPattern::Linear().isValid());
    // The unusual characters probe where the two patterns could part: é is a letter beyond ASCII,
    // ٣ a decimal digit of another script, and Ⅻ a number but not a decimal digit.
    const QString alphabet = QString::fromUtf8("ab Z1025.-_@é\n+٣Ⅻ");
    const QStringList endings = {"com", "c", "info", "museum", "", "1", "com\n", ".255", "a.bc"};
    // A fixed seed, so each run draws the same random numbers and a disagreement can be found
    // again.
    QRandomGenerator random(42);
    // Gives 0 to most characters: bounded leaves out its upper limit, so piece(5) draws a length
    // from 0 to 5.
    auto piece = [&](int most) {
        QString out;
        const int length = static_cast<int>(random.bounded(most + 1));
        for (int k = 0; k < length; ++k) out += alphabet[static_cast<int>(random.bounded(alphabet.size()))];
        return out;
    };
    int accepted = 0;
    // The remainders vary the shape: n = 0 adds neither '@' nor dot, 1 and 3 add both, 2 adds only
    // the '@'. Endings such as .255 and a.bc bring a dot of their own.
    for (int n = 0; n < 30000; ++n) {
        // Local part, '@', domain, ending: shaped like addresses so that both answers occur.
        const QString text = piece(5) + (n % 4 ? QStringLiteral("@") : QString()) + piece(6) +
                             (n % 2 ? QStringLiteral(".") : QString()) +
                             endings[static_cast<int>(random.bounded(endings.size()))];
        const bool expected = rule.match(text).hasMatch();
        accepted += expected;
        ASSERT_EQ(ValidationEmailPattern::Linear().match(text).hasMatch(), expected) << text.toStdString();
    }
    EXPECT_GT(accepted, 20);  // the sample reaches accepted addresses too
}

TEST(ValidationUtilsTest, HostileEmailInputIsAnsweredCorrectly)
{
    const QString run(50000, u'a');
    EXPECT_FALSE(ValidationUtils::ValidateEmail(QStringLiteral("b@") + run));
    EXPECT_FALSE(ValidationUtils::ValidateEmail(run + QStringLiteral("@") + run + QStringLiteral("!")));
    EXPECT_FALSE(ValidationUtils::ValidateEmail(QString(20000, u'.') + QStringLiteral("@x")));
    QString labels;
    for (int i = 0; i < 10000; ++i) labels += QStringLiteral("ab.");
    // A match that gives up at a limit of the regex engine reports no match, which the rejected
    // cases cannot tell from a correct answer. This one can: 10000 labels of three characters and
    // com make a domain of 30003, and it must be found valid.
    EXPECT_TRUE(ValidationUtils::ValidateEmail(QStringLiteral("a@") + labels + QStringLiteral("com")));
    EXPECT_FALSE(ValidationUtils::ValidateEmail(QStringLiteral("a@") + labels + QStringLiteral("comes")));
    EXPECT_TRUE(ValidationUtils::ValidateEmail(run + QStringLiteral("@ab.com")));
}

// Most rejected rows differ from the accepted Abcdefg1 in one respect. Together the rows show that
// seven characters are too few and eight enough, with an upper-case letter, a lower-case one and
// one character that is no letter.
TEST(ValidationUtilsTest, PasswordRule)
{
    struct Row {
        const char* password;
        bool valid;
    } rows[] = {
        {"Abcdef1", false},                                           // seven characters
        {"Ab1!Ab1", false},  {"Abcdefg1", true}, {"Abcdefg!", true},  // a symbol in place of the digit
        {"Abcdefg ", true},                                           // a space counts
        {"Abcdefgh", false},                                          // letters only
        {"ABCDEFG1", false},                                          // no lower case
        {"abcdefg1", false},                                          // no upper case
        {"Ébcdefg1", true},                                           // Unicode upper case
        {"Жжжжжжж١", true},                                           // a decimal digit of another script
        {"", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ValidationUtils::ValidatePassword(QString::fromUtf8(r.password)), r.valid) << r.password;
}

// Month comes first: 1/2/2020 is January 2, and 13/01/2020 is refused rather than read day first.
// Month and day may have one or two digits, but the year needs four, and a day the month lacks,
// such as 02/30, fails.
TEST(ValidationUtilsTest, TypedDates)
{
    for (const char* text : {"1/2/2020", "01/02/2020", "1-2-2020", "01-02-2020", "01/2/2020"}) {
        QDateTime out;
        EXPECT_TRUE(ValidationUtils::ValidateDate(text, out)) << text;
        EXPECT_EQ(out, QDateTime(QDate(2020, 1, 2), QTime(0, 0))) << text;
    }
    for (const char* text :
         {"2020-01-02", " 01/02/2020", "01/02/2020 ", "01/02/20", "13/01/2020", "02/30/2020", "", "x"}) {
        // Starts at the current time, so the check below shows that a failed call writes January 1
        // of year 1 and does not leave the old value.
        QDateTime out = QDateTime::currentDateTime();
        EXPECT_FALSE(ValidationUtils::ValidateDate(text, out)) << text;
        EXPECT_EQ(out.date(), QDate(1, 1, 1)) << text;
    }
}

// The years 1901 to 2015 pass, both ends included, as the rows on either side show. Spaces around
// the number and a plus sign are accepted; 99999999999, too large for a 32-bit integer, is
// refused.
TEST(ValidationUtilsTest, BirthYear)
{
    struct Row {
        const char* text;
        bool valid;
    } rows[] = {
        {"1900", false}, {"1901", true},  {"2015", true}, {"2016", false},        {" 1990 ", true},
        {"+1990", true}, {"19x0", false}, {"", false},    {"99999999999", false}, {"-1990", false},
    };
    for (const Row& r : rows) EXPECT_EQ(ValidationUtils::ValidateBirthYear(r.text), r.valid) << r.text;
}

TEST(ValidationUtilsTest, BirthDate)
{
    QDateTime out;
    // Taken before the call, so a time written during it cannot be earlier. Unlike ValidateDate,
    // which falls back to year 1, a date that cannot be read gives the current time here.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_FALSE(ValidationUtils::ValidateBirthDate("02/30/1990", out));
    EXPECT_GE(out, before);  // left at the current date and time
    EXPECT_FALSE(ValidationUtils::ValidateBirthDate("01/01/1900", out));
    // A date that can be read but lies out of range is still written to out, although the answer
    // is false.
    EXPECT_EQ(out, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(ValidationUtils::ValidateBirthDate("12/31/2015", out));
    EXPECT_EQ(out.date(), QDate(2015, 12, 31));
    EXPECT_FALSE(ValidationUtils::ValidateBirthDate("1/1/1990", out));  // exact two-digit fields
}

// The numbers start at values that no test expects: reports use -1, 0 or a row number for lineNb
// and 0 or more for amtUsers, so a callback that never ran shows up.
struct ImportResult {
    int calls = 0;
    bool isSuccess = false;
    int lineNb = -99;
    QString line;
    int amtUsers = -1;
};

// The callback writes to a local by reference, so the report has to come before
// ValidateImportUserCSV returns; one made later would write to a dead object.
ImportResult Import(const QString& path)
{
    ImportResult r;
    ValidationUtils::ValidateImportUserCSV(path, [&](bool ok, int lineNb, const QString& line, int count) {
        ++r.calls;
        r.isSuccess = ok;
        r.lineNb = lineNb;
        r.line = line;
        r.amtUsers = count;
    });
    return r;
}

QString Fixture(const char* name) { return QStringLiteral(APP_SOURCE_DIR "/tests/ui/fixtures/") + name; }

// For a failed row, lineNb is its number and line holds the refused cell or the row with its
// password masked. When the file fails as a whole, lineNb is 0 and line holds a message; on
// success it is empty.
struct ImportCase {
    const char* fixture;
    bool ok;
    int lineNb;
    const char* line;
    int users;
};

class ImportFile : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportFile, Reports)
{
    const ImportCase& c = GetParam();
    const ImportResult r = Import(Fixture(c.fixture));
    EXPECT_EQ(r.calls, 1) << c.fixture;
    EXPECT_EQ(r.isSuccess, c.ok) << c.fixture;
    EXPECT_EQ(r.lineNb, c.lineNb) << c.fixture;
    EXPECT_EQ(r.line, QString::fromUtf8(c.line)) << c.fixture;
    EXPECT_EQ(r.amtUsers, c.users) << c.fixture;
}

// A fixture that cannot be opened would report -1, which no row here expects, so a mistyped name
// fails its case.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImportFile,
    ::testing::Values(ImportCase{"import-empty.csv", false, 0, "No header found", 0},
                      ImportCase{"import-header-only.csv", false, 0, "No entries", 0},
                      ImportCase{"import-blank-rows.csv", false, 0, "No entries", 0},
                      ImportCase{"import-three-valid.csv", true, 0, "", 3},
                      ImportCase{"import-bad-email.csv", false, 2, "not-an-email", 0},
                      ImportCase{"import-empty-email.csv", false, 2, ",Active", 0},
                      ImportCase{"import-status-blank-first.csv", false, 2, " Active", 0},
                      ImportCase{"import-blank-between.csv", false, 3, "bad@@example.com", 0},
                      ImportCase{"import-bad-status.csv", false, 2, "Maybe", 0},
                      ImportCase{"import-password-valid.csv", true, 0, "", 1},
                      // Failed rows reach dialogs: the password cell is hidden.
                      ImportCase{"import-password-missing-name.csv", false, 2, "Ann,,********,Active", 0},
                      ImportCase{"import-password-bad-email.csv", false, 2, "broken", 0},
                      ImportCase{"import-short-row.csv", false, 2, "Ann,Lee,********", 0},
                      ImportCase{"import-second-email-column.csv", true, 0, "", 1},
                      ImportCase{"import-bom-upper-header.csv", true, 0, "", 1},
                      ImportCase{"import-header-password-no-names.csv", false, 0, "Invalid header format", 0}));

TEST(ValidationUtilsTest, ImportHeaders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        const char* header;
        bool valid;
    } rows[] = {
        {"First Name,Last Name,Password,Status", true},
        {"Email,Password,Status", false},
        {"Email,Status", true},
        {"First Name,Last Name,Email", false},
        {"Status", false},
        {"", false},
        {"\"Email,Status\"", true},  // no quoting: the comma still splits
    };
    for (const Row& r : rows) {
        QFile file(dir.filePath("h.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(r.header) + "\nann@example.com,Active,x,y,Active\n");
        file.close();
        const ImportResult result = Import(file.fileName());
        // The two sides must differ: a valid header may give any result but this message, an
        // invalid one must give exactly it. The single data row does not fit every header, and a
        // failure in that row still counts as a valid header.
        EXPECT_NE(result.line == "Invalid header format", r.valid) << r.header;
    }
}

TEST(ValidationUtilsTest, UnreadableImportFileReportsMinusOneAndToasts)
{
    QString toast;
    float seconds = 0;
    ToastCallback::Install([&](NotificationType, const QString& text, float s) {
        toast = text;
        seconds = s;
    });
    const ImportResult r = Import(Fixture("does-not-exist.csv"));
    ToastSinkPort::Reset();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.lineNb, -1);
    EXPECT_TRUE(r.line.isEmpty());
    EXPECT_EQ(r.amtUsers, 0);
    EXPECT_EQ(toast, "The file is already in use by another application. Please close it and try again.");
    EXPECT_EQ(seconds, 8.0f);
    // No receiver and no toast service: still no failure.
    ValidationUtils::ValidateImportUserCSV(Fixture("does-not-exist.csv"), {});
}

TEST(ValidationUtilsTest, AFolderInPlaceOfTheImportFileIsUnreadable)
{
    QString toast;
    ToastCallback::Install([&](NotificationType, const QString& text, float) { toast = text; });
    // The path exists but is a folder, so a check for existence alone would let it through; the
    // report must be the same as for a missing file.
    const ImportResult r = Import(QStringLiteral(APP_SOURCE_DIR "/tests/ui/fixtures"));
    ToastSinkPort::Reset();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.lineNb, -1);
    EXPECT_TRUE(r.line.isEmpty());
    EXPECT_EQ(toast,
              QStringLiteral("The file is already in use by another application. Please close it and try again."));
}

TEST(ValidationUtilsTest, ImportFileIsNeverWritten)
{
    const QString path = Fixture("import-three-valid.csv");
    const QDateTime before = QFileInfo(path).lastModified();
    Import(path);
    // Looked up through a new QFileInfo, because one object may keep the time it read earlier.
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
}
}  // namespace
