// The filter panel as the page builds it: the custom period's days are picked on its two
// month grids, which mark the period's first and last day.
#include "stats/StatsFilters.h"

#include "stats/StatsDataStore.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/calendars/CalendarTestSupport.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarDateItem.h"
#include "ui/calendars/CalendarRange.h"

#include <QApplication>

namespace {
struct ClockStore : StatsDataStore {
    QDateTime now;
    QDateTime Now() const override { return now; }
};

class StatsFiltersCalendarTest : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        sources->now = QDateTime(QDate(2025, 10, 15), QTime(14, 0));  // a Wednesday
        store = std::make_shared<ClockStore>();
        store->now = sources->now;
        StatsDataStorePort::Install(store);
        panel = new QWidget(screen);
        filters = StatsFiltersView::Create(panel, {});
        panel->show();
        Step();
    }
    void TearDown() override
    {
        StatsDataStorePort::Reset();
        CalendarFixture::TearDown();
    }
    const StatsFiltersView& V() const { return filters->View(); }
    void Custom()
    {
        for (const auto& t : V().TimeToggles)
            if (StatsFilters::Choice(t) == "custom time period") t->SetIsOn(true);
        StepFrames(2);  // the grids make their cells, the cells wake
    }
    static CalendarDateItem* Day(CalendarController* grid, int day)
    {
        int first = 0;
        while (first < int(grid->DateItems.size()) && !Engine::ActiveSelf(grid->DateItems[first])) ++first;
        return grid->Cell(first + day - 1);
    }
    static void Click(CalendarController* grid, int day) { Day(grid, day)->button->Press(); }
    static bool Marked(CalendarController* grid, int day)
    {
        const int id = grid->CalendarID;
        return grid->Range && grid->Range->selectedDayItems[std::size_t(id)] == Day(grid, day);
    }

    std::shared_ptr<ClockStore> store;
    QWidget* panel = nullptr;
    StatsFilters* filters = nullptr;
};

TEST_F(StatsFiltersCalendarTest, TheGridsShowAndMarkTheCustomPeriod)
{
    EXPECT_TRUE(V().CustomPeriodArea->isHidden());
    Custom();
    ASSERT_FALSE(V().CustomPeriodArea->isHidden());
    CalendarController* from = V().CalendarFromGrid;
    CalendarController* to = V().CalendarToGrid;
    ASSERT_TRUE(from && to);
    ASSERT_EQ(from->DateItems.size(), 42u);
    EXPECT_EQ(from->CurrentDate.month(), 10);
    EXPECT_TRUE(Marked(from, 9)) << "today - 6";
    EXPECT_TRUE(Marked(to, 15)) << "today";
    // Days after today cannot be picked.
    EXPECT_TRUE(Day(to, 15)->button->IsInteractable());
    EXPECT_FALSE(Day(to, 16)->button->IsInteractable());
}

TEST_F(StatsFiltersCalendarTest, ClickedDaysMakeThePeriodAndAReversedPairSwaps)
{
    Custom();
    CalendarController* from = V().CalendarFromGrid;
    CalendarController* to = V().CalendarToGrid;
    from->MonthPrev();
    to->MonthPrev();
    Click(from, 1);
    Click(to, 7);
    EXPECT_EQ(filters->SelectedTimeMin, QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
    EXPECT_EQ(filters->SelectedTimeMax, QDateTime(QDate(2025, 9, 7), QTime(23, 59, 59, 999)));
    EXPECT_EQ(V().CalendarFromInput->Text(), "09/01/2025");
    EXPECT_EQ(V().CalendarToInput->Text(), "09/07/2025");
    EXPECT_EQ(filters->GetTimeFilterString(), "September 01, 2025 to September 07, 2025");
    EXPECT_TRUE(Marked(from, 1));
    EXPECT_TRUE(Marked(to, 7));

    // Picking on one grid leaves the other on the month it shows.
    EXPECT_EQ(to->CurrentDate.month(), 9);

    // A first day after the last: the two change places, and each grid marks its own end.
    Click(from, 20);
    EXPECT_EQ(V().CalendarFromInput->Text(), "09/07/2025");
    EXPECT_EQ(V().CalendarToInput->Text(), "09/20/2025");
    EXPECT_TRUE(Marked(from, 7));
    EXPECT_TRUE(Marked(to, 20));

    // A typed day moves its grid to that day's month.
    V().CalendarFromInput->SetText("08/03/2025");
    V().CalendarFromInput->onEndEdit.Invoke("08/03/2025");
    EXPECT_EQ(from->CurrentDate.month(), 8);
    EXPECT_TRUE(Marked(from, 3));
    EXPECT_EQ(filters->SelectedTimeMin, QDateTime(QDate(2025, 8, 3), QTime(0, 0)));
}

TEST_F(StatsFiltersCalendarTest, APickedDayKeepsTheKeyboardInThePanel)
{
    Custom();
    screen->window()->activateWindow();
    QApplication::setActiveWindow(screen->window());
    CalendarController* from = V().CalendarFromGrid;
    Day(from, 3)->button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Day(from, 3)->button.data());
    Click(from, 3);
    // The grid drew itself again; the day pressed keeps the keyboard, so Return next applies
    // the panel rather than pressing some other control of the screen.
    EXPECT_EQ(QApplication::focusWidget(), Day(from, 3)->button.data());
    from->MonthPrev();
    from->MonthNext();
    EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
}
}
