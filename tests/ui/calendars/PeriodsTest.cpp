/*
 * Checks how a period chosen in a dropdown becomes a pair of dates. The fixture joins a dropdown,
 * a range picker and a recording graph; Manager adds the component that ties them together and
 * must run before a test reads the filters. Fixed options filter at once, whereas the custom one
 * opens the picker, adds a sixth entry and waits until dates are applied or the picker is closed.
 * The last test puts CalendarTimeDropdown on the same widgets, which stores the period in its own
 * fields and does not filter the graph.
 */
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarTimeDropdown.h"
#include "ui/calendars/DropdownCalendarManager.h"
#include "ui/calendars/PeriodText.h"

#include "engine/core/EngineObject.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/calendars/CalendarTestSupport.h"

namespace {
// Records each filter call in order, so tests can check both the latest dates and whether a call
// was made at all.
struct FakeGraph : QObject, SessionGraphFilter {
    std::vector<std::pair<QDateTime, QDateTime>> filters;
    void FilterPointsByDate(const QDateTime& from, const QDateTime& to) override { filters.emplace_back(from, to); }
};

QDateTime At(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

class PeriodsTest : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        // Has no parent, so TearDown deletes it.
        graph = new FakeGraph;
        dropdown = new Dropdown(screen);
        dropdown->AddOptions(QStringList{"All time", "This week", "Last 14 days", "Last 30 days", "Custom period"});
        pickerHost = new QWidget(screen);
        range = Engine::AddComponent<CalendarRange>(pickerHost);
        range->InputFrom = new InputField(pickerHost);
        range->InputTo = new InputField(pickerHost);
        // The picker starts closed, which lets a test see that choosing the custom period opens
        // it.
        Engine::SetActive(pickerHost, false);
    }
    void TearDown() override
    {
        delete graph;
        CalendarFixture::TearDown();
    }
    // Connects range and manager in both directions, then steps once so that the component has
    // started before a test changes the dropdown.
    DropdownCalendarManager* Manager()
    {
        auto* m = Engine::AddComponent<DropdownCalendarManager>(dropdown);
        m->Calendar = pickerHost;
        m->CalendarRange = range;
        m->SetGraph(graph);
        range->CalendarManager = m;
        Step();
        return m;
    }
    // Needs at least one recorded filter, as back() on an empty vector is undefined.
    std::pair<QDateTime, QDateTime> Last() const { return graph->filters.back(); }
    FakeGraph* graph = nullptr;
    Dropdown* dropdown = nullptr;
    QWidget* pickerHost = nullptr;
    CalendarRange* range = nullptr;
};

TEST_F(PeriodsTest, FixedPeriodsFilterFromTodayOnAWednesday)
{
    DropdownCalendarManager* m = Manager();
    struct Row {
        int option;
        QDateTime from, to;
    };
    // Windows count today as a day: 27 February to 12 March is 2 + 12 = 14 days, and 11 February
    // to 12 March is 18 + 12 = 30. All time comes last, when the value has moved away from 0, so
    // choosing it is a real change.
    const std::vector<Row> rows = {
        {1, At(2025, 3, 10), At(2025, 3, 12)},
        {2, At(2025, 2, 27), At(2025, 3, 12)},
        {3, At(2025, 2, 11), At(2025, 3, 12)},
        {0, PeriodText::MinimumDate(), PeriodText::MaximumDate()},
    };
    for (const Row& row : rows) {
        dropdown->SetValue(row.option);
        EXPECT_EQ(Last(), std::make_pair(row.from, row.to)) << row.option;
        EXPECT_EQ(m->LastSelectedValue, row.option);
    }
}

TEST_F(PeriodsTest, CustomPeriodAppendsOneEntryAndAppliesTheRange)
{
    DropdownCalendarManager* m = Manager();
    dropdown->SetValue(2);
    // Taken before the picker opens, to show that opening it adds no filter.
    const size_t filtered = graph->filters.size();
    dropdown->SetValue(4);
    EXPECT_TRUE(Engine::ActiveSelf(pickerHost));
    ASSERT_EQ(dropdown->Options().size(), 6u);
    EXPECT_EQ(dropdown->Options().back().text, "SELECT CUSTOM TIME PERIOD");
    EXPECT_EQ(dropdown->Value(), 5);             // set once, the handler not run again by its own change
    EXPECT_EQ(graph->filters.size(), filtered);  // nothing until applied
    // Choosing the custom period again reuses the added entry, so the list does not grow to seven.
    dropdown->SetValue(4);
    EXPECT_EQ(dropdown->Options().size(), 6u);
    // Applied with the later date first: shown and filtered in date order, across a new year.
    range->SetDates(QDate(2025, 1, 5), QDate(2024, 12, 30));
    range->UpdateDates();
    // The date from 2024 carries its year, while a range wholly within 2025 shows none.
    EXPECT_EQ(dropdown->Options().back().text, "DEC 30, 24 - JAN 05");
    EXPECT_EQ(Last(), std::make_pair(At(2024, 12, 30), At(2025, 1, 5)));
    range->SetDates(QDate(2025, 1, 5), QDate(2025, 2, 10));
    range->UpdateDates();
    EXPECT_EQ(dropdown->Options().back().text, "JAN 05 - FEB 10");
    // Going back to a fixed period removes the added entry.
    dropdown->SetValue(1);
    EXPECT_EQ(dropdown->Options().size(), 5u);
    EXPECT_EQ(m->LastSelectedValue, 1);
}

TEST_F(PeriodsTest, UnreadableFieldTextLogsAndKeepsTheStoredDates)
{
    DropdownCalendarManager* m = Manager();
    dropdown->SetValue(4);
    // Set after the picker is opened, so these are the dates the manager falls back on.
    m->from = At(2025, 3, 2);
    m->to = At(2025, 3, 15);
    range->InputFrom->SetText("13/40/2025");
    range->InputTo->SetText("03/20/2025");
    {
        LogCapture log;
        m->ApplyCalendarDates();
        EXPECT_EQ(LogCapture::Lines(), QStringList{"13/40/2025 / 03/20/2025 is not in the correct format."});
    }
    // "From" is read first, and its failure keeps both stored dates: the typed 20 March is
    // readable but not used.
    EXPECT_EQ(Last(), std::make_pair(At(2025, 3, 2), At(2025, 3, 15)));
    EXPECT_EQ(dropdown->Options().back().text, "MAR 02 - MAR 15");
    range->InputFrom->SetText("03/05/2025");
    range->InputTo->SetText("soon");
    LogCapture log;
    m->ApplyCalendarDates();  // only "to" unreadable: the typed "from" and the stored "to"
    EXPECT_EQ(Last(), std::make_pair(At(2025, 3, 5), At(2025, 3, 15)));
}

// Closing without applying goes back to the option chosen before the custom one, here 3, and the
// latest filter is its 30-day window.
TEST_F(PeriodsTest, ClosingThePickerWithoutApplyingRevertsThePeriod)
{
    Manager();
    dropdown->SetValue(3);
    dropdown->SetValue(4);
    int cancelled = 0;
    range->OnCancelSelectDate.AddListener([&] { ++cancelled; });
    Engine::SetActive(pickerHost, false);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(dropdown->Value(), 3);
    EXPECT_EQ(dropdown->Options().size(), 5u);
    EXPECT_EQ(Last(), std::make_pair(At(2025, 2, 11), At(2025, 3, 12)));
}

TEST_F(PeriodsTest, EachOptionIsGreyedByTheWindowItFilters)
{
    DropdownCalendarManager* m = Manager();
    m->DeactivateEmptySessionsFilters = true;
    // One case: the sessions that exist and whether the three fixed periods can then be chosen.
    struct Row {
        const char* name;
        std::vector<QDateTime> sessions;
        std::vector<bool> enabled;  // options 1, 2, 3
    };
    // Windows open at midnight of their first day, so 27 February at 7:00 is within 14 days and 26
    // February at 23:00 is not. Without any sessions nothing is greyed, and a session later than
    // the current time still counts for today.
    const std::vector<Row> rows = {
        {"no sessions at all", {}, {true, true, true}},
        {"this week (Monday)", {At(2025, 3, 10, 9)}, {true, true, true}},
        {"Sunday before", {At(2025, 3, 9, 20)}, {false, true, true}},
        {"14 days back", {At(2025, 2, 27, 7)}, {false, true, true}},
        {"15 days back", {At(2025, 2, 26, 23)}, {false, false, true}},
        {"30 days back", {At(2025, 2, 11, 1)}, {false, false, true}},
        {"31 days back", {At(2025, 2, 10, 12)}, {false, false, false}},
        {"later today", {At(2025, 3, 12, 22)}, {true, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The sessions are replaced before the list opens, since the options are judged anew at
        // each Show; Hide at the end lets the next case open it again.
        SetSessions(row.sessions);
        dropdown->Show();
        EXPECT_EQ((std::vector<bool>{dropdown->IsOptionEnabled(1), dropdown->IsOptionEnabled(2),
                                     dropdown->IsOptionEnabled(3)}),
                  row.enabled);
        // All time and the custom period stay open to choice in each of these cases.
        EXPECT_TRUE(dropdown->IsOptionEnabled(0));
        EXPECT_TRUE(dropdown->IsOptionEnabled(4));
        dropdown->Hide();
    }
    SetSessions({At(2025, 2, 10, 12)});
    // The check compares times and not just days: the session at 12:00 is missed once the window
    // starts at 13:00 on the same day.
    EXPECT_TRUE(m->IsAnySessionInDateRange(At(2025, 2, 10), At(2025, 2, 11)));
    EXPECT_FALSE(m->IsAnySessionInDateRange(At(2025, 2, 10, 13), At(2025, 2, 11)));
}

// The same option list is read differently here: option 3 starts on the 1st of the month, and
// option 4 begins with the seven days before today already filled in.
TEST_F(PeriodsTest, TimeDropdownKeepsThePeriodForItsOwner)
{
    auto* time = Engine::AddComponent<CalendarTimeDropdown>(dropdown);
    time->Calendar = range;
    Step();
    EXPECT_EQ(time->calendarFrom, PeriodText::MinimumDate());  // the current value, all time
    dropdown->SetValue(3);
    EXPECT_EQ(time->calendarFrom, At(2025, 3, 1));  // this month
    EXPECT_EQ(time->calendarTo, At(2025, 3, 12));
    dropdown->SetValue(1);
    EXPECT_EQ(time->calendarFrom, At(2025, 3, 10));
    dropdown->SetValue(4);
    EXPECT_EQ(time->calendarFrom, At(2025, 3, 5));
    EXPECT_EQ(time->calendarTo, At(2025, 3, 12));
    EXPECT_TRUE(Engine::ActiveSelf(pickerHost));
    EXPECT_EQ(range->InputFrom->Text(), "03/05/2025");
    EXPECT_EQ(dropdown->Value(), 5);
    EXPECT_EQ(dropdown->Options().back().text, "MAR 05 - MAR 12");
    range->SetDates(QDate(2024, 12, 30), QDate(2025, 1, 5));
    range->UpdateDates();
    EXPECT_EQ(dropdown->Options().back().text, "DEC 30, 24 - JAN 05");
    EXPECT_EQ(time->calendarFrom, At(2024, 12, 30));
    // This first close follows UpdateDates and so keeps the period. Only the second close, after
    // reopening, is a cancel and returns to option 1, the last fixed choice.
    Engine::SetActive(pickerHost, false);  // picker closed without applying again
    Engine::SetActive(pickerHost, true);
    Engine::SetActive(pickerHost, false);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(dropdown->Options().size(), 5u);
}
}
