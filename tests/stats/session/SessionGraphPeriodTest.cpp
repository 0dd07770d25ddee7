// The Progress card's custom period: the picker under the period dropdown, its range filtering
// the graph (both days whole), a cancel putting the last period back.
#include "tests/stats/session/SessionGraphFixture.h"

#include "engine/widgets/InputField.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/DropdownCalendarManager.h"

namespace {
// Midday in universal time stays on its date in any zone a test runs in.
QString Noon(int day) { return QStringLiteral("2025-01-%1 12:00:00.000 +00:00").arg(day, 2, 10, QChar('0')); }

// Nine sessions, one a day from 1 to 9 January 2025, so the day of a drawn point tells which
// session it is.
class SessionGraphPeriodTest : public SessionGraphFixture {
protected:
    void SetUp() override
    {
        SessionGraphFixture::SetUp();
        // Session numbers start at 0 and days at 1, so session 0 falls on 1 January. The store is
        // filled before Build(), so the card starts with all nine.
        for (int day = 1; day <= 9; ++day) store->sessions.push_back(Session(day - 1, Noon(day)));
        Build();
    }
    const RangePickerView& Picker() const { return card->view.customPeriod; }
    // The two days as the grids' clicks leave them: in the fields, in the culture's form.
    void Pick(QDate from, QDate to)
    {
        Picker().range->SetDates(from, to);
        Picker().apply->Press();
        Step();
    }
    // Reads the graph's result as days of the month, in drawing order. The month is dropped, so
    // this suits sessions of one month.
    std::vector<int> Days() const
    {
        std::vector<int> days;
        for (const SessionPointData& p : graph->RenderedPoints) days.push_back(p.Date.date().day());
        return days;
    }
};

TEST_F(SessionGraphPeriodTest, CustomEntryOpensThePickerUnderTheDropdown)
{
    ASSERT_EQ(card->view.period->Options().size(), 5u);
    EXPECT_FALSE(Engine::ActiveSelf(Picker().root));
    // Entry 4, the last of the five, is the custom period. Choosing it adds a sixth entry for the
    // range and moves the selection there, to index 5.
    card->view.period->SetValue(4);
    Step();
    EXPECT_TRUE(Engine::ActiveSelf(Picker().root));
    // The dropdown's lower edge is mapped into the picker's parent, because y() counts from there
    // and the two widgets need not share a parent.
    const QPoint dropdownBottom = card->view.period->mapTo(Picker().root->parentWidget(), QPoint(0, card->view.period->height()));
    EXPECT_GE(Picker().root->y(), dropdownBottom.y());
    EXPECT_EQ(card->view.period->Options().size(), 6u) << "the range's own entry";
    EXPECT_EQ(card->view.period->Value(), 5);
}

TEST_F(SessionGraphPeriodTest, AppliedRangeKeepsBothEndDaysWhole)
{
    card->view.period->SetValue(4);
    Step();
    struct Case {
        QDate from, to;
        std::vector<int> days;
    };
    const std::vector<Case> cases = {
        {QDate(2025, 1, 3), QDate(2025, 1, 5), {3, 4, 5}},
        {QDate(2025, 1, 6), QDate(2025, 1, 6), {6}},
        {QDate(2025, 1, 8), QDate(2025, 1, 2), {2, 3, 4, 5, 6, 7, 8}},  // reversed: swapped
        {QDate(2024, 12, 1), QDate(2024, 12, 31), {}},
    };
    for (const Case& c : cases) {
        // The first case finds the picker open. Later ones find it closed by the apply before and
        // choose entry 4 again, so their range replaces an earlier one.
        if (!Engine::ActiveSelf(Picker().root)) {
            card->view.period->SetValue(4);
            Step();
        }
        Pick(c.from, c.to);
        EXPECT_EQ(Days(), c.days) << c.from.toString(Qt::ISODate).toStdString() << " - "
                               << c.to.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(Engine::ActiveSelf(Picker().root)) << "applying closes the picker";
    }
    EXPECT_EQ(card->view.period->Options().back().text, card->view.period->Options()[card->view.period->Value()].text);
}

TEST_F(SessionGraphPeriodTest, CancelPutsTheLastPeriodBack)
{
    ASSERT_EQ(graph->RenderedPoints.size(), 9u);
    card->view.period->SetValue(4);
    Step();
    Picker().cancel->Press();
    Step();
    EXPECT_FALSE(Engine::ActiveSelf(Picker().root));
    // Entry 0 was chosen before the picker opened, and its nine points come back with it.
    EXPECT_EQ(card->view.period->Value(), 0);
    EXPECT_EQ(card->view.period->Options().size(), 5u) << "the range's entry goes";
    EXPECT_EQ(graph->RenderedPoints.size(), 9u);
}

TEST_F(SessionGraphPeriodTest, PickerGoesWithTheCard)
{
    // Taken before the card goes, since Picker() reads through it. QPointer turns null when the
    // widget is deleted, which may wait for the event loop.
    QPointer<QWidget> picker = Picker().root;
    ASSERT_TRUE(picker);
    Engine::Destroy(host);
    Step();
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker);
}
}
