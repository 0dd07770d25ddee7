/*
 * Checks how a list of programs is filtered, searched and sorted for the grid, and what a single
 * tile shows for a program and a user's right. The records are built by hand with one-letter ids.
 * SelectPrograms returns the chosen programs in shown order, and the tests join their ids into one
 * string, so a single comparison covers both membership and order. TileLook takes one record and
 * the right, and gives a date text and three flags. Both tables run as parameterised tests, with
 * further tests for time zones and collation.
 */
#include "programs/grid/ProgramGridQuery.h"

#include "tests/programs/UtcZone.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// The defaults describe a live, non-default program without a date, which is enough for the tests
// that look at titles alone.
ProgramPtr Program(const char* instance, const char* title, const char* category, bool archived = false,
                   const char* createdOn = "", bool isDefault = false)
{
    auto program = std::make_shared<GetOrgProgramsResponseVXP>();
    program->Instance = QString::fromLatin1(instance);
    // Titles are read as UTF-8 because one of them is "Äpfel"; the ids and categories used here
    // are plain ASCII.
    program->sTitle = QString::fromUtf8(title);
    program->Category = QString::fromLatin1(category);
    program->bDeleted = archived;
    program->CreatedOn = QString::fromLatin1(createdOn);
    program->IsDefault = isDefault;
    return program;
}

// Catalogue order: a, b, c, d, e, f. d and e share a date; f's date is unreadable; g is a
// default program at the minimum date text that a load writes.
std::vector<ProgramPtr> Catalogue()
{
    return {
        Program("a", "Core lab", "core", false, "2025-03-01 09:00:00.000 +00:00"),
        Program("b", "Baseline", "baseline", true, "2025-01-01 09:00:00.000 +00:00"),
        Program("c", "Corelab", "", false, "2025-02-01 09:00:00.000 +00:00"),
        Program("d", "Other one", "custom", false, "2025-04-01 09:00:00.000 +00:00"),
        Program("e", "Other two", "core", true, "2025-04-01 09:00:00.000 +00:00"),
        Program("f", "Odd date", "core", false, "not a date"),
        Program("g", "Default", "core", false, "1/1/0001 12:00:00 AM", true),
    };
}

struct GridCase {
    const char* label;
    // The values are category, archive state, search text and sort. Category -1 takes all, 0 core,
    // 1 baseline and 2 the rest; archive state 0 takes both, 1 live and 2 archived. Sort 0 is
    // newest first, 1 oldest first, 2 title ascending and 3 title descending, while 9 keeps the
    // catalogue order.
    ProgramGridChoices choices;
    const char* expected;  // Instances in shown order
};

class GridSelection : public testing::TestWithParam<GridCase> {};

TEST_P(GridSelection, FiltersSearchesAndSortsStably)
{
    const GridCase& c = GetParam();
    QString shown;
    // The locale is passed explicitly so that the title order does not depend on the machine's
    // settings.
    for (const auto& program : SelectPrograms(Catalogue(), c.choices, QLocale(QLocale::English))) shown += program->Instance;
    EXPECT_EQ(shown, QString::fromLatin1(c.expected)) << c.label;
}

// Equal dates keep catalogue order in both directions: d stays before e under newest and oldest
// first, so one result is not the other reversed. f and g tie as the oldest, giving "deacbfg" and
// "fgbcade". The search " lab" finds "Core lab" but not "Corelab", as its blank is part of the
// text. Test names use the index because the labels hold spaces and commas, which test names may
// not contain.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSelection,
    testing::Values(
        GridCase{"all, catalogue order", {-1, 0, {}, 9}, "abcdefg"},
        GridCase{"core", {0, 0, {}, 9}, "aefg"},
        GridCase{"baseline", {1, 0, {}, 9}, "b"},
        GridCase{"neither, empty category too", {2, 0, {}, 9}, "cd"},
        GridCase{"live only", {-1, 1, {}, 9}, "acdfg"},
        GridCase{"archived only", {-1, 2, {}, 9}, "be"},
        GridCase{"archived core", {0, 2, {}, 9}, "e"},
        GridCase{"search in any case", {-1, 0, QStringLiteral("LAB"), 9}, "ac"},
        GridCase{"search keeps its blank", {-1, 0, QStringLiteral(" lab"), 9}, "a"},
        GridCase{"search with no match", {-1, 0, QStringLiteral("zzz"), 0}, ""},
        GridCase{"newest first, equal dates in catalogue order, unreadable and default last", {-1, 0, {}, 0}, "deacbfg"},
        GridCase{"oldest first", {-1, 0, {}, 1}, "fgbcade"},
        GridCase{"title ascending", {-1, 0, {}, 2}, "bacgfde"},
        GridCase{"title descending", {-1, 0, {}, 3}, "edfgcab"}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::to_string(info.index); });

// Dates compare as instants whatever their offset and form; an impossible day is unreadable.
TEST(GridSelection, DatesSortAsInstantsAcrossOffsetsAndForms)
{
    // In UTC the readable dates are x 23:30, y 23:45 and w 23:40 on 31 December, and z 00:00 on 1
    // January. Newest first is therefore z, y, w, x. Comparing the texts would wrongly put x above
    // those three.
    const std::vector<ProgramPtr> programs = {
        Program("x", "X", "core", false, "2025-01-01 00:30:00.000 +01:00"),  // 23:30 UTC the day before
        Program("y", "Y", "core", false, "2024-12-31 23:45:00.000 +00:00"),
        Program("z", "Z", "core", false, "2024-12-31 18:00:00.000 -06:00"),  // midnight UTC
        Program("w", "W", "core", false, "2024-12-31T23:40:00Z"),
        Program("v", "V", "core", false, "2025-02-30 10:00:00.000 +00:00"),
    };
    QString shown;
    for (const auto& program : SelectPrograms(programs, {-1, 0, {}, 0})) shown += program->Instance;
    EXPECT_EQ(shown, "zywxv");
}

TEST(GridSelection, TitlesFollowTheCulturesOrder)
{
    // By code point the order would be Zebra, apple, Äpfel. English collation compares "apf" with
    // "app" first and gives u, a, z.
    const std::vector<ProgramPtr> programs{Program("z", "Zebra", ""), Program("u", "Äpfel", ""),
                                           Program("a", "apple", "")};
    QString shown;
    for (const auto& program : SelectPrograms(programs, {-1, 0, {}, 2}, QLocale(QLocale::English))) shown += program->Instance;
    EXPECT_EQ(shown, QStringLiteral("uaz"));  // "Äpfel" sorts by its letters, not after "Z"
}

TEST_F(UtcZone, TileDateIsTheLocalDayInEnglish)
{
    const auto program = Program("a", "A", "core", false, "2025-01-01 00:30:00.000 +01:00");
    // 00:30 at +01:00 is 23:30 UTC on the day before, so the day, month and year all differ from
    // the stored text.
    EXPECT_EQ(TileLook(*program, false).dateText, QStringLiteral("31 December 2024"));
}

struct TileCase {
    const char* label;
    ProgramPtr program;
    bool advancedAdmin;
    // The values are the date text followed by the edit, archive and restore flags. An empty date
    // text means that the row does not check it.
    ProgramTileLook expected;
};

class TileLooks : public testing::TestWithParam<TileCase> {};

TEST_P(TileLooks, OfferOnlyWhatTheUserMayDo)
{
    const TileCase& c = GetParam();
    const ProgramTileLook look = TileLook(*c.program, c.advancedAdmin);
    EXPECT_EQ(look.showEdit, c.expected.showEdit) << c.label;
    EXPECT_EQ(look.showArchive, c.expected.showArchive) << c.label;
    EXPECT_EQ(look.restore, c.expected.restore) << c.label;
    if (!c.expected.dateText.isEmpty()) {
        EXPECT_EQ(look.dateText, c.expected.dateText) << c.label;
    }
}

const char* const Day = "2025-03-01 12:00:00.000 +00:00";

// Being a default program outranks the right: both default rows offer nothing, even the archived
// one. For an archived program the same button stays visible and the restore flag changes its
// meaning. Without the right that flag is false as well, even when the program is archived.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileLooks,
    testing::Values(
        TileCase{"default, with the right", Program("g", "G", "core", false, "", true), true,
                 {QStringLiteral("Default Program"), false, false, false}},
        TileCase{"archived default, with the right", Program("g", "G", "core", true, "", true), true,
                 {QStringLiteral("Default Program"), false, false, false}},
        TileCase{"live, with the right", Program("a", "A", "core", false, Day), true, {{}, true, true, false}},
        TileCase{"archived, with the right", Program("b", "B", "core", true, Day), true, {{}, true, true, true}},
        TileCase{"live, without the right", Program("a", "A", "core", false, Day), false, {{}, false, false, false}},
        TileCase{"archived, without the right", Program("b", "B", "core", true, Day), false,
                 {{}, false, false, false}}),
    [](const testing::TestParamInfo<TileCase>& info) { return std::to_string(info.index); });
}  // namespace
