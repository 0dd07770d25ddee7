/*
 * Checks how the session graph turns a list of points into a visible window, a scrollbar, filtered
 * views and highlight markers, using the card built by the fixture. The tests feed points through
 * AddPoints, change a window, filter, toggle or highlight where needed, and read the outcome from
 * the graph, its chart and its scrollbar. Filters and highlights are state held by the graph: the
 * period and program filters stay in force together, while drawing again ends a highlight. On the
 * x axis sessions count from 1, so the point at index 0 sits at x = 1, and scrolling is measured
 * in sessions.
 */
#include "tests/stats/session/SessionGraphFixture.h"

#include "stats/session/ChartWorld.h"

#include <QKeyEvent>
#include "ui/calendars/PeriodText.h"
#include "ui/dropdowns/NestedDropdownButton.h"
#include "ui/dropdowns/NestedDropdownColumn.h"
#include "ui/paging/CustomScrollbar.h"

namespace {
// The store is still empty when SetUp builds the card, so the graph starts without points and the
// tests bring their own.
class PopulateGraphSessionTest : public SessionGraphFixture {
protected:
    void SetUp() override
    {
        SessionGraphFixture::SetUp();
        Build();
    }
    const ChartAxisView& X() const { return chart->View(ChartAxis::Horizontal); }
    const ChartAxisView& Y() const { return chart->View(ChartAxis::Vertical); }
    // isHidden() tells whether the scrollbar itself was hidden, whatever the state of its parents.
    bool ScrollbarShown() const { return !graph->view.scrollbarRoot->isHidden(); }
};

TEST_F(PopulateGraphSessionTest, TheWindowFollowsTheNumberOfSessions)
{
    // In automatic rows the size is not compared. Where the graph scrolls, the handle is the
    // window size over the number of sessions, 19 / 25 = 0.76, and the scrolling is the number of
    // sessions that do not fit, 25 - 20 = 5.
    struct Case {
        int sessions;
        bool automatic;
        double size;
        bool scrolls;
        double handle, scrolling;
    };
    // A window of 19 starting at 1 reaches from 1 to 20 and so holds twenty sessions. With exactly
    // twenty, the scrollbar shows although there is nothing to scroll.
    const Case cases[] = {
        {0, true, 0, false, 1, 0},   {3, true, 0, false, 1, 0},   {19, true, 0, false, 1, 0},
        {2, false, 3, false, 1, 0},  {20, false, 19, true, 0.95, 0}, {25, false, 19, true, 0.76, 5},
        {40, false, 19, true, 0.475, 20},
    };
    // One graph takes the rows in turn, so each AddPoints must replace the window and scrollbar
    // left by the row before.
    for (const Case& c : cases) {
        graph->AddPoints(Points(c.sessions), 0, 4);
        EXPECT_EQ(X().automatic, c.automatic) << c.sessions;
        if (!c.automatic) {
            EXPECT_EQ(X().size, c.size) << c.sessions;
        }
        EXPECT_EQ(chart->IsScrollable(), c.scrolls) << c.sessions;
        EXPECT_EQ(ScrollbarShown(), c.scrolls) << c.sessions;
        EXPECT_DOUBLE_EQ(graph->ScrollbarHandleSize(), c.handle) << c.sessions;
        if (c.scrolls) {
            EXPECT_EQ(X().origin, 1) << c.sessions;
            EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), c.scrolling) << c.sessions << ": scrolled to the end";
        }
    }
}

TEST_F(PopulateGraphSessionTest, OneSessionSitsInTheMiddleAndTheFixedTooltipsShowFewSessions)
{
    std::vector<SessionPointData> one = Points(1);
    one[0].Score = 2.5f;
    graph->AddPoints(one, 0, 4);
    EXPECT_FALSE(X().automatic);
    EXPECT_EQ(X().size, 2);
    // A single score gives no range of its own, so the axis takes 0.1 on either side of it: 2.5
    // gives 2.4 to 2.6.
    EXPECT_DOUBLE_EQ(Y().origin, 2.4);
    EXPECT_DOUBLE_EQ(Y().size, 0.2);
    // The fixed tooltip must exist before its view is read.
    ASSERT_TRUE(card->tooltip1);
    EXPECT_FALSE(card->tooltip1->view.root->isHidden());
    EXPECT_TRUE(card->tooltip1->view.Date->Text().startsWith("Jan 01, 2025")) << card->tooltip1->view.Date->Text().toStdString();

    graph->AddPoints(Points(2), 0, 4);
    EXPECT_FALSE(card->tooltip2a->view.root->isHidden());
    EXPECT_FALSE(card->tooltip2b->view.root->isHidden());
    // Tooltip 2b belongs to the second session, index 1, which the fixture dates January 2nd. Only
    // the start of the text is compared.
    EXPECT_TRUE(card->tooltip2b->view.Date->Text().startsWith("Jan 02, 2025"));
}

TEST_F(PopulateGraphSessionTest, TheLeaderboardsSmallerWindowAndPanning)
{
    graph->AddPoints(Points(25), 0, 4);
    // AddPoints left the view at the end, at 5; it goes back to the start so that an unwanted jump
    // to the end would show after the resize.
    graph->view.HorizontalScrollbar->ScrollTo(0);
    EXPECT_EQ(chart->HorizontalScrolling(), 0);
    graph->ResizeGraph(14, false);
    // Fourteen sessions span 13 units, and the handle becomes 13 / 25 = 0.52.
    EXPECT_EQ(X().size, 13);
    EXPECT_DOUBLE_EQ(graph->ScrollbarHandleSize(), 0.52);
    EXPECT_EQ(chart->HorizontalScrolling(), 0) << "not moved to the end";

    graph->ResizeGraph(20, false);
    // The scrollbar runs from 0 to 1 over the 5 sessions out of sight: 0.4 * 5 = 2. The tolerance
    // covers the float 0.4.
    graph->view.HorizontalScrollbar->ScrollTo(0.4f);
    EXPECT_NEAR(chart->HorizontalScrolling(), 2, 1e-6);
    // A negative pan moves towards later sessions. Both directions stop at the ends, 5 and 0, and
    // the scrollbar has to follow to 1 and 0.
    chart->PanBy(-100000);  // far past the last session
    EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), 5);
    EXPECT_FLOAT_EQ(graph->view.HorizontalScrollbar->currentValue, 1);
    chart->PanBy(100000);
    EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), 0);
    EXPECT_FLOAT_EQ(graph->view.HorizontalScrollbar->currentValue, 0);
}

TEST_F(PopulateGraphSessionTest, PeriodsIncludeTheWholeEndDayAndProgramsIgnoreCase)
{
    std::vector<SessionPointData> points = Points(4);
    points[0].Date = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    points[1].Date = QDateTime(QDate(2025, 3, 10), QTime(23, 59), Qt::UTC);
    points[2].Date = QDateTime(QDate(2025, 3, 12), QTime(0, 0), Qt::UTC);
    points[3].Date = QDateTime();  // unreadable: the minimum date
    points[3].Date = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    points[0].Program = "PROGRAM A";
    points[1].Program = "program a";
    points[2].Program = "Program B";
    points[3].Program = "Program B";
    graph->AddPoints(points, 0, 4);
    // The end is given as midnight on March 10th, yet the session at 23:59 that day stays in; the
    // one at midnight on the 12th is out.
    graph->FilterPointsByDate(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC),
                              QDateTime(QDate(2025, 3, 10), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(graph->RenderedPoints.size(), 2u);
    EXPECT_EQ(graph->RenderedPoints[1].SessionID, "ses-1") << "23:59 on the end day";
    EXPECT_EQ(chart->Points("Baseline1").size(), 2u);

    graph->FilterPointsByDate(PeriodText::MinimumDate(), PeriodText::MaximumDate());
    EXPECT_EQ(graph->RenderedPoints.size(), 4u) << "all time keeps the unreadable date too";
    graph->FilterPointsByProgram("Program A");
    ASSERT_EQ(graph->RenderedPoints.size(), 2u);
    EXPECT_EQ(graph->RenderedPoints[0].Program, "PROGRAM A");
    EXPECT_EQ(graph->RenderedPoints[1].Program, "program a");
    // Only the point of March 12th lies in this period, and it belongs to Program B while the
    // filter still asks for Program A.
    graph->FilterPointsByDate(QDateTime(QDate(2025, 3, 11), QTime(0, 0), Qt::UTC),
                              QDateTime(QDate(2025, 3, 20), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(graph->RenderedPoints.empty()) << "both filters apply together";
    graph->FilterPointsByProgram("");
    // The period outlives the change of program, so only the point of March 12th comes back.
    ASSERT_EQ(graph->RenderedPoints.size(), 1u);
    EXPECT_EQ(graph->RenderedPoints[0].SessionID, "ses-2");
}

TEST_F(PopulateGraphSessionTest, WithoutTheSpeedLineTheRangeFollowsTheScores)
{
    std::vector<SessionPointData> points = Points(3);
    for (auto& p : points) {
        // Score feeds the score line and OrigScore the speed line, so the top of the axis depends
        // on which lines are shown: 3.4 gives 4, and 1.2 alone gives 2.
        p.Score = 1.2f;
        p.OrigScore = 3.4f;
    }
    graph->AddPoints(points, 0, 4);
    EXPECT_EQ(graph->GetMaxYGraph(points), 4);
    EXPECT_FALSE(graph->IsBaselineHidden(0));
    card->view.speedToggle->SetIsOn(false);
    EXPECT_TRUE(graph->IsBaselineHidden(0));
    EXPECT_FALSE(chart->Style("Baseline0")->HasPoints()) << "its points cannot be hovered";
    // The same points now give a lower top, because the call reads the state of the toggle as well
    // as its argument.
    EXPECT_EQ(graph->GetMaxYGraph(points), 2);
    EXPECT_EQ(Y().size, 2);
    card->view.speedToggle->SetIsOn(true);
    EXPECT_FALSE(graph->IsBaselineHidden(0));
    EXPECT_EQ(chart->Style("Baseline0")->line, ChartStyles::SpeedLine()) << "its look comes back";
    EXPECT_EQ(Y().size, 4);
    EXPECT_EQ(graph->GetMaxYGraph({}), 0);
}

TEST_F(PopulateGraphSessionTest, SelectorsListWhatTheSessionsHoldInOrderOfFirstAppearance)
{
    std::vector<SessionPointData> points = Points(6);
    // Splits the two sessions with 5 targets: index 2 becomes dynamic and index 5 stays core, so
    // they are listed as two exercises but one number of targets.
    points[2].Dynamic = true;
    graph->AddPoints(points, 0, 4);
    NestedDropdownColumn* selector = graph->view.HighlightSelector;
    auto texts = [&](int category) {
        QStringList out;
        // Entry() returns null past the last entry, which ends the loop.
        for (int i = 0; selector->Entry(category, i); ++i) out << selector->Entry(category, i)->Host()->findChild<Label*>()->Text();
        return out;
    };
    EXPECT_EQ(texts(0), QStringList({"3 TARGETS", "4 TARGETS", "5 TARGETS"}));
    EXPECT_EQ(texts(1), QStringList({"CORE 3T 8S", "CORE 4T 8S", "DYNAMIC 5T 8S", "CORE 5T 8S"}));
    EXPECT_EQ(texts(2), QStringList({"PHASE 1", "PHASE 2"}));
    QStringList programs;
    for (const auto& o : graph->view.ProgramsDropdown->Options()) programs << o.text;
    // Program B comes before A because the session at index 0 belongs to it. The entries are in
    // capitals whatever the case in the sessions.
    EXPECT_EQ(programs, QStringList({"ALL PROGRAMS", "PROGRAM B", "PROGRAM A"}));

    // Option 2 is PROGRAM A, held by the sessions at odd indices 1, 3 and 5. The filter keeps the
    // text in capitals, so it relies on the comparison ignoring case.
    graph->view.ProgramsDropdown->SetValue(2);
    EXPECT_EQ(graph->filterProgram, "PROGRAM A");
    EXPECT_EQ(graph->RenderedPoints.size(), 3u);
    graph->view.ProgramsDropdown->SetValue(0);
    EXPECT_EQ(graph->RenderedPoints.size(), 6u);
}

TEST_F(PopulateGraphSessionTest, HighlightsMarkMatchingSessionsAndTheSameChoiceOrAnyRenderingClears)
{
    graph->AddPoints(Points(6), 0, 4);  // targets 3, 4, 5, 3, 4, 5
    graph->HighlightPoints("Targets", 4, false);
    // Indices 1 and 4 have 4 targets. Each is marked twice, once on the score line and once on the
    // speed line.
    EXPECT_EQ(Shown(graph->HighlightedPoints), 2);
    EXPECT_EQ(Shown(graph->HighlightedSpeedPoints), 2);
    // A marker has the same index as its point.
    EXPECT_FALSE(graph->HighlightedPoints[1]->isHidden());
    graph->HighlightPoints("Targets", 4, false);
    EXPECT_FALSE(graph->highlightProperty);
    EXPECT_EQ(Shown(graph->HighlightedPoints), 0);

    graph->HighlightPoints("ProgramPhase", QStringLiteral("PHASE 2"), false);
    EXPECT_EQ(Shown(graph->HighlightedPoints), 1) << "texts compare in lower case";
    // All time leaves the same six points in view, but drawing them again is enough to drop the
    // highlight.
    graph->FilterPointsByDate(PeriodText::MinimumDate(), PeriodText::MaximumDate());
    EXPECT_FALSE(graph->highlightProperty) << "a new period ends it";
    EXPECT_EQ(Shown(graph->HighlightedPoints), 0);

    graph->HighlightPoints("Exercise", QStringLiteral("Core 5T 8S"), false);
    // Indices 2 and 5: the text is built from the exercise, the targets and the duration, here 5
    // and 8 seconds.
    EXPECT_EQ(Shown(graph->HighlightedPoints), 2);
}

TEST_F(PopulateGraphSessionTest, MarkersFollowTheScrollAndHideOutsideTheWindow)
{
    graph->AddPoints(Points(40), 0, 4);  // scrolled to the end: sessions 21 to 40 in sight
    // The pool covers all forty sessions although twenty are in sight; markers outside the window
    // are hidden, not removed.
    EXPECT_EQ(graph->HighlightedPoints.size(), 40u) << "one marker per session, pooled";
    graph->HighlightPoints("Targets", 3, false);  // sessions 1, 4, 7, ...
    const int atEnd = Shown(graph->HighlightedPoints);
    EXPECT_TRUE(graph->HighlightedPoints[0]->isHidden());
    // Index 39 is a multiple of 3, so it has 3 targets, and it is the last session in the window.
    EXPECT_FALSE(graph->HighlightedPoints[39]->isHidden());
    graph->view.HorizontalScrollbar->ScrollTo(0);
    EXPECT_FALSE(graph->HighlightedPoints[0]->isHidden()) << "a scroll redraws the marks";
    EXPECT_TRUE(graph->HighlightedPoints[39]->isHidden());
    EXPECT_GT(atEnd, 0);
    const QPointF at = graph->HighlightedPoints[0]->geometry().center();
    // The first session lies at x = 1 with a score of 1. The tolerance of 1.5 allows for rounding
    // to whole pixels.
    const QPointF expected = ChartWorld::Of(chart, {1, 1}, graph->view.HighlightedPointTemplate);
    EXPECT_NEAR(at.x(), expected.x(), 1.5);
    EXPECT_NEAR(at.y(), expected.y(), 1.5);
    // The address is kept to show that a second AddPoints reuses the very same widget.
    auto* first = graph->HighlightedPoints[0].data();
    graph->AddPoints(Points(40), 0, 4);
    EXPECT_EQ(graph->HighlightedPoints[0].data(), first) << "the pool is kept";
}
}

namespace {
TEST_F(PopulateGraphSessionTest, TabReachesEveryControlAndTheArrowsScroll)
{
    graph->AddPoints(Points(30), 0, 4);
    QWidget* first = card->view.highlightToggle;
    first->setFocus();
    std::vector<QWidget*> reached;
    QWidget* w = first;
    // The limit of 40 steps ends the walk even if the focus chain never comes back to its start.
    for (int i = 0; i < 40; ++i) {
        reached.push_back(w);
        // The focus chain also holds widgets that Tab passes over, so the loop below skips those
        // without tab focus and those that are hidden.
        w = w->nextInFocusChain();
        while (w && !(w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(screen->window()))) w = w->nextInFocusChain();
        if (!w || w == first) break;
    }
    auto has = [&](QWidget* c) { return std::find(reached.begin(), reached.end(), c) != reached.end(); };
    EXPECT_TRUE(has(card->view.speedToggle));
    EXPECT_TRUE(has(card->view.period));
    EXPECT_TRUE(has(graph->view.ProgramsDropdown));
    // The questions control may be hidden, and the walk then rightly leaves it out.
    EXPECT_TRUE(has(card->view.questions) || card->view.questions->isHidden());
    EXPECT_TRUE(has(chart));

    chart->setFocus();
    // Thirty sessions scroll to 10 at the end. One press of Left goes back one session, to 9, and
    // the scrollbar drops below 1.
    const double end = chart->HorizontalScrolling();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &left);
    EXPECT_NEAR(chart->HorizontalScrolling(), end - 1, 1e-5);
    EXPECT_LT(graph->view.HorizontalScrollbar->currentValue, 1) << "the scrollbar follows the keys";
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &home);
    EXPECT_EQ(chart->HorizontalScrolling(), 0);
}
}
