/*
 * Checks the rule for program names: given a typed name, the program's own present name and the
 * names in use, it yields a verdict and the message to show. Each row feeds IsValidProgramName and
 * compares both results, so an accepted name must also come with an empty message.
 */
#include "programs/catalogue/ProgramNameRule.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
struct NameCase {
    const char* label;
    QString name;
    // Empty for a new program. When set, a match with it is not reported as taken.
    QString ownName;
    bool valid;
    QString message;
};

// 15 times 5 characters gives 75. Without the trailing blank it is still 74, above the limit of
// 60, and it holds no forbidden symbol that could fail it first.
const QString TooLong = QString(QStringLiteral("abcd ")).repeated(15);  // 75 letters and blanks

class NameRule : public testing::TestWithParam<NameCase> {};

TEST_P(NameRule, ChecksInOrder)
{
    // The names in use are in lower case, so the typed name has to be trimmed and lowered before
    // the lookup: "  CORE Focus " becomes "core focus".
    const QStringList taken{QStringLiteral("core focus"), QStringLiteral("sprint #2 (b)")};
    const NameCase& c = GetParam();
    const ProgramNameCheck check = IsValidProgramName(c.name, c.ownName, taken);
    EXPECT_EQ(check.valid, c.valid) << c.label;
    EXPECT_EQ(check.message, c.message) << c.label;
}

const QString Forbidden = QStringLiteral("The name contains forbidden symbol");

// 60 characters is the last accepted length. "Sprint #2 (B)!" passes beside the taken "sprint #2
// (b)" because of its final "!". The own name lifts the duplicate check but not the symbol check,
// as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameRule,
    testing::Values(
        NameCase{"symbols of the pattern", QStringLiteral("Sprint #2 (B)!"), {}, true, {}},
        NameCase{"accented letters and underscore", QStringLiteral("Élan vital_3"), {}, true, {}},
        NameCase{"slash", QStringLiteral("Q3/Q4"), {}, false, Forbidden},
        NameCase{"dot", QStringLiteral("v2.0"), {}, false, Forbidden},
        NameCase{"empty", QString(), {}, false, QStringLiteral("Please enter the program's name")},
        NameCase{"a lone tab", QStringLiteral("\t"), {}, false, QStringLiteral("Please enter the program's name")},
        NameCase{"60 characters", QString(60, QLatin1Char('a')), {}, true, {}},
        NameCase{"75 letters and blanks", TooLong, {}, false,
                 QStringLiteral("The name must contain a maximum of 60 characters")},
        NameCase{"taken, other case and blanks, quoted as typed", QStringLiteral("  CORE Focus "), {}, false,
                 QStringLiteral("The name '  CORE Focus ' is already being used by another program.")},
        NameCase{"taken but the program's own name", QStringLiteral("  CORE Focus "), QStringLiteral("Core focus"),
                 true, {}},
        NameCase{"own name still checked for symbols", QStringLiteral("Core/focus"), QStringLiteral("Core/focus"),
                 false, Forbidden}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::to_string(info.index); });
}  // namespace
