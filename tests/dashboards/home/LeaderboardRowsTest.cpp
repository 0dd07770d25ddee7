// The leaderboard's texts and rows: the three measures' scores, the difficulty, the date in
// local time, rows past the values, the empty view, the self row and the hover details.
#include "dashboards/home/Leaderboard.h"
#include "dashboards/home/LeaderboardText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/ui/UiFixture.h"

namespace {
// Targets 5 and Duration 10 are the same in each record, which is where the expected "5T / 10S"
// comes from. The date is empty unless given, and a row without a date offers no hover details.
LeaderboardDataValue Value(const QString& value, const QString& name = "Sam", bool self = false, const QString& date = {})
{
    LeaderboardDataValue v;
    v.Value = value;
    v.Name = name;
    v.IsSelf = self;
    v.Targets = "5";
    v.Duration = "10";
    v.sVXe = "Core tracking";
    v.dDateRun = date;
    return v;
}

TEST(LeaderboardTextTest, EachMeasureWritesItsScore)
{
    using namespace LeaderboardText;
    struct Case { QString type, value, score; };
    // Improvement is a fraction shown as a percentage with at most two decimals and no trailing
    // zeros: 0.0749 gives 7.49% and 1.2 gives 120%. Frequency keeps the text as written and
    // compares its number with 1, so "01" and "1.0" are both a single Session. Performance rounds
    // to two decimals, 3.456 to 3.46. Text that is not a number counts as 0 for improvement and
    // performance, and a comma is no decimal point, so "2,5" gives 0.
    for (const Case& c : {Case{Improvement, "0.0749", "<b>7.49%</b>"}, Case{Improvement, "1.2", "<b>120%</b>"},
                          Case{Improvement, "0.1534", "<b>15.34%</b>"}, Case{Improvement, "0.5", "<b>50%</b>"},
                          Case{Improvement, "abc", "<b>0%</b>"},
                          Case{Frequency, "01", "<b>01</b>   <color=#ffffffbf>Session</color>"},
                          Case{Frequency, "1.0", "<b>1.0</b>   <color=#ffffffbf>Session</color>"},
                          Case{Frequency, "12", "<b>12</b>   <color=#ffffffbf>Sessions</color>"},
                          Case{Frequency, "abc", "<b>abc</b>   <color=#ffffffbf>Sessions</color>"},
                          Case{Frequency, "<b>7", "<b>" + RichText::Literal("<b>7") + "</b>   <color=#ffffffbf>Sessions</color>"},
                          Case{Performance, "3.456", "<b>3.46</b>"}, Case{Performance, "5", "<b>5</b>"},
                          Case{Performance, "2.5", "<b>2.5</b>"}, Case{Performance, "2,5", "<b>0</b>"}})
        EXPECT_EQ(Score(Value(c.value), c.type), c.score) << c.type.toStdString() << " " << c.value.toStdString();
    // Only the performance measure has a difficulty; the other two give an empty text.
    EXPECT_EQ(Difficulty(Value("3.456"), Performance), "5T / 10S");
    EXPECT_EQ(Difficulty(Value("3"), Improvement), "");
    EXPECT_EQ(Difficulty(Value("3"), Frequency), "");
}

TEST(LeaderboardTextTest, TheDateIsTheLocalDayInvariant)
{
    ScopedTimeZone utc("UTC");
    // 23:30 at five hours behind UTC is 04:30 UTC on the next day, so July 4 becomes July 5.
    // Fixing the zone keeps the result the same on any machine.
    EXPECT_EQ(LeaderboardText::Date("2025-07-04 23:30:00.000 -05:00"), QStringLiteral("\u2022  Jul 05, 2025"));
    // A blank date gives an empty text, without the bullet.
    EXPECT_EQ(LeaderboardText::Date("  "), "");
}

// Fills boards directly through DisplayRows, with no service behind them. The number of rows is
// fixed when the view is built; the data only decides what those rows show.
class LeaderboardRowsTest : public UiFixture {
protected:
    Leaderboard* Make(int rows)
    {
        // The host is a child of the fixture's screen, so Qt deletes it together with the screen.
        auto* host = new QWidget(screen);
        return Engine::AddComponent<Leaderboard>(host, LeaderboardView::Build(host, rows));
    }
    static QString User(const Leaderboard* b, int i) { return b->view.rows[std::size_t(i)]->_user->Text(); }
};

// Two values on six rows leave rows 2 to 5 as placeholders.
TEST_F(LeaderboardRowsTest, RowsPastTheValuesShowDashesWithoutDetails)
{
    ScopedTimeZone utc("UTC");
    Leaderboard* board = Make(6);
    LeaderboardData data;
    data.Values = {Value("3.456", "Sam", false, "2025-07-04 23:30:00.000 -05:00"), Value("5", "Alex", true, "")};
    board->DisplayRows(data, LeaderboardText::Performance);
    EXPECT_FALSE(board->view.table->isHidden());
    EXPECT_TRUE(board->view.emptyTable->isHidden());
    EXPECT_FALSE(board->view.scoreHeader->isHidden());
    EXPECT_FALSE(board->view.difficultyHeader->isHidden());
    LeaderboardRow* sam = board->view.rows[0];
    EXPECT_EQ(sam->_score->Text(), "<b>3.46</b>");
    EXPECT_EQ(sam->_difficulty->Text(), "5T / 10S");
    EXPECT_FALSE(sam->_difficulty->isHidden());
    EXPECT_TRUE(sam->HasHoverDetails());
    EXPECT_EQ(sam->_date->Text(), QStringLiteral("\u2022  Jul 05, 2025"));
    EXPECT_EQ(sam->_sessionName->Text(), "Core tracking");
    // The pointer handlers are called directly, so no real mouse movement is needed.
    sam->PointerEntered();
    EXPECT_FALSE(sam->_hoverDetails->isHidden());
    sam->PointerLeft();
    EXPECT_TRUE(sam->_hoverDetails->isHidden());

    LeaderboardRow* alex = board->view.rows[1];
    // A highlighted row casts a shadow on each neighbour inside the table. Row 1 of 6 has one
    // above and one below, so both shadows show.
    EXPECT_FALSE(alex->_selfHighlight->isHidden());
    EXPECT_FALSE(alex->_topShadow->isHidden()) << "not the first row";
    EXPECT_FALSE(alex->_bottomShadow->isHidden()) << "not the last row";
    // The record does have a session name, but without a date the row counts as having no details
    // and the pointer opens nothing.
    EXPECT_FALSE(alex->HasHoverDetails()) << "no date";
    alex->PointerEntered();
    EXPECT_TRUE(alex->_hoverDetails->isHidden());
    EXPECT_TRUE(sam->_selfHighlight->isHidden());

    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(User(board, i), "---") << i;
        EXPECT_EQ(board->view.rows[std::size_t(i)]->_score->Text(), "");
        // The difficulty is hidden on these rows although the measure is performance and its
        // header stays on show.
        EXPECT_TRUE(board->view.rows[std::size_t(i)]->_difficulty->isHidden());
        EXPECT_FALSE(board->view.rows[std::size_t(i)]->HasHoverDetails());
    }
}

// On a board of two rows each row lies at an edge of the table, so the user's own row has one
// shadow, on the side of the other row.
TEST_F(LeaderboardRowsTest, TheSelfRowHasNoShadowOutsideTheTable)
{
    Leaderboard* board = Make(2);
    LeaderboardData data;
    data.Values = {Value("1", "Alex", true), Value("2", "Sam")};
    board->DisplayRows(data, LeaderboardText::Improvement);
    EXPECT_TRUE(board->view.rows[0]->_topShadow->isHidden()) << "the first row";
    EXPECT_FALSE(board->view.rows[0]->_bottomShadow->isHidden());
    // The same board is filled a second time, so row 0 must drop the highlight it had from the
    // first data.
    data.Values = {Value("1", "Sam"), Value("2", "Alex", true)};
    board->DisplayRows(data, LeaderboardText::Improvement);
    EXPECT_FALSE(board->view.rows[1]->_topShadow->isHidden());
    EXPECT_TRUE(board->view.rows[1]->_bottomShadow->isHidden()) << "the last row";
    EXPECT_TRUE(board->view.rows[0]->_selfHighlight->isHidden()) << "the highlight follows the row's own record";
    // The score header is on show for performance but not for improvement.
    EXPECT_TRUE(board->view.scoreHeader->isHidden());
}

// An empty list swaps the table for the empty view without touching the rows, so the earlier name
// is still in the hidden table.
TEST_F(LeaderboardRowsTest, NoValuesShowTheEmptyViewAndKeepTheRows)
{
    Leaderboard* board = Make(3);
    LeaderboardData data;
    data.Values = {Value("0.2", "Sam")};
    board->DisplayRows(data, LeaderboardText::Improvement);
    board->DisplayRows(LeaderboardData{}, LeaderboardText::Improvement);
    EXPECT_TRUE(board->view.table->isHidden());
    EXPECT_FALSE(board->view.emptyTable->isHidden());
    EXPECT_EQ(User(board, 0), "Sam") << "the rows keep their content";
}

// The name goes into a plain text label, so markup in it is shown as characters. The score label
// is rich text, which is why a value with tags is made literal there instead.
TEST_F(LeaderboardRowsTest, ANameWithTagsShowsAsWritten)
{
    Leaderboard* board = Make(1);
    LeaderboardData data;
    data.Values = {Value("1", "<color=red>Eve</color>")};
    board->DisplayRows(data, LeaderboardText::Performance);
    EXPECT_FALSE(board->view.rows[0]->_user->IsRichText());
    EXPECT_EQ(User(board, 0), "<color=red>Eve</color>");
}
}
