/*
 * Checks the single-date popup, the two-grid range picker and the month grid against a fixed today
 * of 12 March 2025. Helpers build each calendar from bare widgets, and the range and month grids
 * need a Step before their cells can be read. The tests then drive them through presses, month
 * changes and closing, and compare cell dates, texts and colours. Most expected values follow from
 * one fact: weeks start on Sunday, so 1 March 2025, a Saturday, stands in cell 6.
 */
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarDateItem.h"
#include "ui/calendars/CalendarPopup.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarV2.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/ui/calendars/CalendarTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
class CalendarsTest : public CalendarFixture {
protected:
    // Builds the least a popup needs: a title label and 42 buttons, each with an empty label for
    // the day number. The caller must run Init before reading any cell.
    CalendarPopup* Popup()
    {
        auto* host = new QWidget(screen);
        auto* popup = Engine::AddComponent<CalendarPopup>(host);
        popup->_monthYearUI = new Label(QString(), host);
        for (int i = 0; i < 42; ++i) {
            auto* b = new Button(QString(), host);
            new Label(QString(), b);
            popup->_dayButtons.push_back(b);
        }
        return popup;
    }
    // Reads the label inside the button, not the button's own text, which stays empty.
    static QString Day(CalendarPopup* p, int i) { return p->_dayButtons[i]->findChild<Label*>()->Text(); }

    // A range picker with its two grids.
    struct Range {
        CalendarRange* range;
        CalendarController* from;
        CalendarController* to;
    };
    // Builds both grids under one range, with id 0 for "from" and 1 for "to". With limit set, days
    // before the earliest session are disabled as well.
    Range RangePicker(bool limit = false)
    {
        auto* host = new QWidget(screen);
        auto* range = Engine::AddComponent<CalendarRange>(host);
        range->InputFrom = new InputField(host);
        range->InputTo = new InputField(host);
        Range r{range, nullptr, nullptr};
        for (int id = 0; id < 2; ++id) {
            auto* grid = new QWidget(host);
            auto* c = Engine::AddComponent<CalendarController>(grid);
            c->CalendarID = id;
            c->Range = range;
            c->YearNumText = new Label(QString(), grid);
            c->LimitAtSessionDates = limit;
            // No position or step is given here, so the grids fall back on their own spacing,
            // which a test below measures.
            c->Item = [](QWidget* parent) {
                auto* cell = new Image(parent);
                cell->resize(30, 24);
                (new Button(QString(), cell))->resize(30, 24);
                new Label(QString(), cell);
                return static_cast<QWidget*>(cell);
            };
            (id == 0 ? r.from : r.to) = c;
        }
        // Must run before the return, since the helpers below index all 42 cells.
        Step();
        return r;
    }
    // Finds the cell of the 1st, because cells outside the month are inactive. Returns -1 when no
    // cell is shown.
    static int FirstShown(CalendarController* c)
    {
        for (int i = 0; i < 42; ++i)
            if (Engine::ActiveSelf(c->DateItems[i])) return i;
        return -1;
    }
    static int ShownCount(CalendarController* c)
    {
        int n = 0;
        for (int i = 0; i < 42; ++i) n += Engine::ActiveSelf(c->DateItems[i]) ? 1 : 0;
        return n;
    }
    // Counts on from the cell of the 1st: in March 2025 that is cell 6, so day 20 is cell 6 + 20 -
    // 1 = 25. The grid must show a month, and day must lie within it.
    static CalendarDateItem* CellOfDay(CalendarController* c, int day) { return c->Cell(FirstShown(c) + day - 1); }
};

// The 1st is a Saturday, so six days of February come before it and the 20th lands in cell 6 + 19
// = 25.
TEST_F(CalendarsTest, PopupGridStartsOnTheSundayBeforeTheFirst)
{
    CalendarPopup* p = Popup();
    p->Init([](QDate) {}, QDate(2025, 3, 20));
    EXPECT_EQ(p->_monthYearUI->Text(), "March 2025");
    EXPECT_EQ(p->CellDate(0), QDate(2025, 2, 23));
    EXPECT_EQ(Day(p, 6), "1");  // the 1st (a Saturday) in cell 6
    EXPECT_EQ(p->CellDate(6), QDate(2025, 3, 1));
    EXPECT_EQ(p->_dayButtons[0]->findChild<Label*>()->Color(), p->_otherMonthDayTextColor);
    EXPECT_EQ(p->_dayButtons[6]->findChild<Label*>()->Color(), p->_dayTextColor);
    EXPECT_EQ(p->SelectedDayButton(), p->_dayButtons[25].data());  // the 20th
    // A month that begins on a Sunday gets no leading days, so cell 0 is the 1st itself.
    p->Init([](QDate) {}, QDate(2026, 2, 3));                      // February 2026 begins on a Sunday
    EXPECT_EQ(p->CellDate(0), QDate(2026, 2, 1));
}

TEST_F(CalendarsTest, PopupStopsAtBothEndsOfTheDateRange)
{
    CalendarPopup* p = Popup();
    p->Init([](QDate) {}, QDate(1, 1, 15));
    EXPECT_EQ(Day(p, 0), "");  // 1 January 0001 is a Monday: one empty cell
    EXPECT_EQ(p->CellDate(1), QDate(1, 1, 1));
    p->PreviousMonth();  // falls back to the first date
    EXPECT_EQ(p->DisplayDate(), QDate(1, 1, 1));
    // Starts with another date to show that a failed change still writes its result, here the
    // unchanged input date.
    QDate june(1, 6, 1);
    EXPECT_FALSE(CalendarPopup::TryChangeDate(CalendarPopup::ChangeDateType::Year, -1, QDate(1, 1, 1), june));
    EXPECT_EQ(june, QDate(1, 1, 1));
    p->Init([](QDate) {}, QDate(9999, 12, 2));
    // Three leading cells and 31 days make 33 the last filled cell; the cells after it would lie
    // beyond the last date and stay empty.
    const int last = 3 + 31 - 1;  // 1 December 9999 is a Wednesday
    EXPECT_EQ(p->CellDate(last), QDate(9999, 12, 31));
    for (int i = last + 1; i < 42; ++i) EXPECT_EQ(Day(p, i), "") << i;
    p->NextMonth();
    EXPECT_EQ(p->DisplayDate(), QDate(9999, 12, 31));
    QDate d(9999, 12, 31);
    EXPECT_FALSE(CalendarPopup::TryChangeDate(CalendarPopup::ChangeDateType::Day, 1, QDate(9999, 12, 31), d));
}

// A text that is no date leaves nothing selected and opens the current month. After that the
// selection is kept as a date, not as a button.
TEST_F(CalendarsTest, PopupPicksAndKeepsItsDateAcrossMonths)
{
    CalendarPopup* p = Popup();
    QDate picked;
    p->Init([&](QDate d) { picked = d; }, QStringLiteral("not a date"));
    EXPECT_EQ(p->DisplayDate(), QDate(2025, 3, 12));  // now, nothing picked
    EXPECT_FALSE(p->SelectedDate().isValid());
    EXPECT_EQ(p->SelectedDayButton(), nullptr);
    // The grid starts on 23 February, so cell 10 is 5 March.
    p->_dayButtons[10]->Press();
    EXPECT_EQ(picked, QDate(2025, 3, 5));
    EXPECT_EQ(p->_dayButtons[10]->Colors().normal, p->_selectedDayButtonColor);
    p->_dayButtons[11]->Press();
    // Moving the choice must also take the colour off the earlier cell.
    EXPECT_NE(p->_dayButtons[10]->Colors().normal, p->_selectedDayButtonColor);
    // April's grid starts on 30 March, so the chosen 6 March has no cell there, yet it is found
    // again on going back.
    p->NextMonth();
    EXPECT_EQ(p->SelectedDayButton(), nullptr);
    p->PreviousMonth();
    EXPECT_EQ(p->SelectedDayButton(), p->_dayButtons[11].data());
    p->Init([](QDate) {}, QStringLiteral("03/07/2025"));
    EXPECT_EQ(p->SelectedDate(), QDate(2025, 3, 7));
    // The two keys press different cells, 15 and 16 March, so the second check cannot pass on the
    // first key's result.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {  // keys click a focused day
        Button* cell = p->_dayButtons[key == Qt::Key_Return ? 20 : 21];
        cell->Select();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(cell, &press);
        EXPECT_EQ(p->SelectedDate(), p->CellDate(key == Qt::Key_Return ? 20 : 21));
    }
}

// Titles take the month name from the default locale. Field texts keep the order month, day, year
// and change only the separator, so 12 March reads 03.12.2025 in German.
TEST_F(CalendarsTest, MonthTitlesAndFieldsFollowTheCulture)
{
    CalendarPopup* p = Popup();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    p->Init([](QDate) {}, QDate(2025, 3, 1));
    EXPECT_EQ(p->_monthYearUI->Text(), "mars 2025");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CalendarRange::FieldText(QDate(2025, 3, 12)), "03.12.2025");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(CalendarRange::FieldText(QDate(2025, 3, 12)), "03/12/2025");
}

TEST_F(CalendarsTest, RangeGridShowsOnlyTheMonthAndLimitsTheDays)
{
    Range r = RangePicker();
    EXPECT_EQ(r.from->DateItems.size(), 42u);
    EXPECT_EQ(r.from->DateItems[1]->objectName(), "Item2");
    // The cells are 30 x 24, so offsets of 31 and 25 mean a gap of one pixel between them.
    EXPECT_EQ(r.from->DateItems[1]->pos() - r.from->DateItems[0]->pos(), QPoint(31, 0));
    EXPECT_EQ(r.from->DateItems[7]->pos() - r.from->DateItems[0]->pos(), QPoint(0, 25));
    EXPECT_EQ(r.from->YearNumText->Text(), "March 2025");
    EXPECT_EQ(FirstShown(r.from), 6);
    // Only March's own days are active, cells 6 to 36; the cells around them are hidden, unlike in
    // the popup, which greys them.
    EXPECT_EQ(ShownCount(r.from), 31);
    EXPECT_EQ(CellOfDay(r.from, 20)->DayText(), "20");
    EXPECT_TRUE(CellOfDay(r.from, 12)->button->Interactable());
    EXPECT_FALSE(CellOfDay(r.from, 13)->button->Interactable());  // after today
    r.from->MonthPrev();
    EXPECT_EQ(ShownCount(r.from), 28);
    // The "to" grid marks its default date, today.
    EXPECT_EQ(r.range->selectedDayItems[1], CellOfDay(r.to, 12));
    // Qt numbers Sunday as 7, while the grid needs it as column 0. Monday to Saturday keep their
    // number, and a value outside the week gives 0.
    EXPECT_EQ(CalendarController::GetDays(Qt::Sunday), 0);
    EXPECT_EQ(CalendarController::GetDays(Qt::Saturday), 6);
    EXPECT_EQ(CalendarController::GetDays(9), 0);
}

TEST_F(CalendarsTest, DaysBeforeTheEarliestReadableSessionAreDisabled)
{
    // The list is not in date order and holds an unreadable date.
    SetSessions({QDateTime(QDate(2025, 3, 9), QTime(8, 0)), QDateTime(QDate(2025, 3, 4), QTime(19, 0)), QDateTime()});
    Range r = RangePicker(true);
    // The limit is the earliest valid date, 4 March, though it stands second in the list.
    EXPECT_EQ(r.from->lowerDateLimit, QDate(2025, 3, 4));
    EXPECT_FALSE(CellOfDay(r.from, 3)->button->Interactable());
    EXPECT_TRUE(CellOfDay(r.from, 4)->button->Interactable());
    // The session limit adds to the upper limit: days after today stay disabled.
    EXPECT_FALSE(CellOfDay(r.from, 14)->button->Interactable());
}

// A click reports at once through OnDateClicked and updates the field, but OnDateChanged fires
// only from UpdateDates.
TEST_F(CalendarsTest, RangeClicksApplyAndCancel)
{
    Range r = RangePicker();
    std::vector<std::pair<int, QDate>> changed, clicked;
    int cancelled = 0;
    r.range->OnDateChanged.AddListener([&](int id, QDate d) { changed.emplace_back(id, d); });
    r.range->OnDateClicked.AddListener([&](int id, QDate d) { clicked.emplace_back(id, d); });
    r.range->OnCancelSelectDate.AddListener([&] { ++cancelled; });
    CellOfDay(r.from, 3)->button->Press();
    EXPECT_EQ(clicked, (std::vector<std::pair<int, QDate>>{{0, QDate(2025, 3, 3)}}));
    EXPECT_EQ(r.range->InputFrom->Text(), "03/03/2025");
    EXPECT_EQ(r.range->InputTo->Text(), "03/12/2025");
    EXPECT_TRUE(r.range->IsDaySelected(0, 2025, 3, 3));
    EXPECT_EQ(qobject_cast<Image*>(CellOfDay(r.from, 3)->Host())->Color(), r.range->SelectedColor);
    CellOfDay(r.from, 5)->button->Press();
    EXPECT_EQ(qobject_cast<Image*>(CellOfDay(r.from, 3)->Host())->Color(), r.range->UnselectedColor);
    // Reports both ends in order, "from" then "to", although only "from" was clicked; "to" still
    // has its default, today.
    r.range->UpdateDates();
    EXPECT_EQ(changed, (std::vector<std::pair<int, QDate>>{{0, QDate(2025, 3, 5)}, {1, QDate(2025, 3, 12)}}));
    QWidget* host = qobject_cast<QWidget*>(r.range->Host());
    // Deactivating the host is how the picker closes. Applying excuses only the next close, so
    // after reopening, a close without applying counts as a cancel.
    Engine::SetActive(host, false);
    EXPECT_EQ(cancelled, 0);  // applied: no cancel
    Engine::SetActive(host, true);
    Engine::SetActive(host, false);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(CalendarsTest, CalendarV2DrawsWholeWeeks)
{
    auto* grid = new QWidget(screen);
    auto* calendar = Engine::AddComponent<CalendarV2>(grid);
    calendar->_monthLabel = new Label(QString(), grid);
    calendar->_arrowRightBtn = new Button(">", grid);
    // The limit acts on the arrow button. ChangeMonth itself still reaches later months, which the
    // 2026 case below depends on.
    calendar->_disableFutureMonths = true;
    calendar->_dayItem = [](QWidget* parent) {
        auto* cell = new QWidget(parent);
        new Label(QString(), cell);
        return cell;
    };
    Step();
    EXPECT_EQ(calendar->_monthLabel->Text(), "March 2025");
    EXPECT_FALSE(calendar->_arrowRightBtn->Interactable());  // no month after the current one
    // ChangeMonth takes a relative step, so the current offset is subtracted first. Going from -13
    // to 11 passes 24.
    auto show = [&](int offset) { calendar->ChangeMonth(offset - calendar->monthOffset); };
    EXPECT_EQ(calendar->ItemList.size(), 42u);  // March 2025
    EXPECT_EQ(calendar->ItemList.front()->Date, QDate(2025, 2, 23));
    EXPECT_EQ(calendar->ItemList.back()->Date, QDate(2025, 4, 5));
    show(-13);  // February 2024
    // 1 February 2024 is a Thursday: 4 leading days, 29 of its own and 2 trailing make five weeks.
    EXPECT_EQ(calendar->ItemList.size(), 35u);
    EXPECT_EQ(calendar->ItemList.front()->Date, QDate(2024, 1, 28));
    // Cells beyond the month's weeks are kept for reuse but switched off.
    EXPECT_FALSE(Engine::ActiveSelf(calendar->Cell(35)));
    EXPECT_TRUE(calendar->_arrowRightBtn->Interactable());
    show(11);  // February 2026: 28 days from a Sunday
    // The shown month is counted from today and keeps the day: 12 March 2025 plus 11 months is 12
    // February 2026.
    EXPECT_EQ(calendar->monthOffsetDateTime, QDate(2026, 2, 12));
    EXPECT_EQ(calendar->ItemList.size(), 28u);
    EXPECT_EQ(calendar->ItemList.front()->_dateText->Text(), "1");
    show(-27);  // December 2022 ends on a Saturday
    // A month that ends on a Saturday fills its last week, so no day of January is added.
    EXPECT_EQ(calendar->ItemList.back()->Date, QDate(2022, 12, 31));
}
}
