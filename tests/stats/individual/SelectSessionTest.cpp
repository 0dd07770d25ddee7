// The session picker against the fake service: the first showing, typing and choosing, the
// clamp, the graph's page switch, overlapping loads, failures, and the calendar's days.
#include "tests/stats/individual/IndividualStatsFixture.h"

#include "core/net/APIUtils.h"
#include "engine/widgets/InputField.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include "stats/session/PopulateGraphSession.h"
#include "stats/session/SwitchPageAndLoadStats.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/tabs/TabSelector.h"

using Strings = std::vector<std::string>;

TEST_F(IndividualStatsFixture, FirstShowingLoadsTheLatest)
{
    // Session numbers count from 0 in requests and from 1 in what the user sees: of twelve
    // sessions the last is asked for as "11" and shown as # 12.
    Sessions(12);
    Open();
    ASSERT_TRUE(Shown(12));
    EXPECT_EQ(Asked(), Strings{"11"});
    EXPECT_EQ(picker->view._dropdownText->Text(), "Showing last session (session # 12)");
    EXPECT_EQ(picker->view._chooseSessionInput->Text(), "");
    EXPECT_FALSE(picker->view._chooseSessionButton->IsInteractable());
    EXPECT_FALSE(page->view._infoName->isHidden());

    // Typing ticks but loads nothing; the choose button loads, clamped to the last session.
    picker->OnDropdownClick();
    EXPECT_FALSE(picker->view._content->isHidden());
    // 15 lies past the twelve sessions. Settling before the count gives a stray request the time
    // to turn up.
    picker->view._chooseSessionInput->SetText(QStringLiteral("15"));
    Settle();
    EXPECT_EQ(Asked().size(), 1u);
    // 15 is brought down to 12, so "11" is asked for a second time: confirming the session already
    // on show still sends a request.
    picker->OnConfirmClick();
    ASSERT_TRUE(Pump([&] { return Asked().size() == 2; }));
    EXPECT_EQ(Asked().back(), "11");
    EXPECT_TRUE(picker->view._content->isHidden());
    EXPECT_EQ(picker->view._dropdownText->Text(), "Showing session # 12");
    EXPECT_EQ(picker->view._chooseSessionInput->Text(), "12");
    // Opening again: typing replaces the number shown.
    picker->OnDropdownClick();
    // An assertion, because the next line dereferences the line edit.
    ASSERT_NE(picker->view._chooseSessionInput->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(picker->view._chooseSessionInput->findChild<QLineEdit*>()->selectedText(), "12");
    picker->CloseDropdown();

    // Neither text is a usable session number, but they end differently: "abc" is dropped, while
    // "0" is raised to 1 and goes out as request "0".
    picker->view._chooseSessionInput->SetText(QStringLiteral("abc"));
    picker->OnConfirmClick();
    picker->view._chooseSessionInput->SetText(QStringLiteral("0"));
    picker->OnConfirmClick();
    ASSERT_TRUE(Pump([&] { return Asked().size() == 3; }));
    EXPECT_EQ(Asked().back(), "0") << "0 is session 1; \"abc\" asked nothing";
}

TEST_F(IndividualStatsFixture, GraphClickBeforeAnyShowingLoadsOnlyThatSession)
{
    Sessions(12);
    // The page is built by hand under a hidden host, so it has had no showing when the click
    // arrives. Open() would already have loaded the latest session.
    host = new QWidget(CurrentScene().View());
    host->resize(1280, 1400);
    host->hide();
    page = IndividualStatsView::Create(host, host);
    auto* owner = new QWidget(CurrentScene().View());
    auto* tabs = Engine::AddComponent<TabSelector>(owner);
    // Only slot 5 gets a page; it is the tab the click must switch to.
    tabs->TabPages.resize(6);
    tabs->TabPages[5] = host;
    auto* graph = Engine::AddComponent<PopulateGraphSession>(owner, PopulateGraphSessionView{});
    for (int i = 0; i < 12; ++i) {
        // The points go straight into the rendered list without AddPoints, since the click only
        // needs the session numbers of what is drawn.
        SessionPointData p;
        p.SessionNumber = i;
        graph->RenderedPoints.push_back(p);
    }
    auto* pageSwitch = Engine::AddComponent<SwitchPageAndLoadStats>(owner);
    pageSwitch->_tabSelector = tabs;
    pageSwitch->_graph = graph;
    host->window()->show();
    // The x value picks the session and counts from 1: 4.4 leads to the fourth point, whose
    // session number is 3, shown to the user as # 4.
    pageSwitch->LoadStats(ChartPointEvent{QStringLiteral("Baseline1"), 3, QPointF(4.4, 1)});
    EXPECT_EQ(tabs->CurrentTab, 5);
    ASSERT_TRUE(Shown(4));
    // The click also causes the page's first showing, which on its own would ask for "11".
    // Settling leaves time for such a request before the list is compared.
    Settle();
    EXPECT_EQ(Asked(), Strings{"3"}) << "the latest is not loaded over it";
    EXPECT_EQ(page->selectSession->view._dropdownText->Text(), "Showing session # 4");
    // A point that names no drawn session does nothing.
    pageSwitch->LoadStats(ChartPointEvent{QStringLiteral("Baseline1"), 0, QPointF(13, 1)});
    Settle();
    EXPECT_EQ(Asked().size(), 1u);
}

TEST_F(IndividualStatsFixture, OnlyTheLatestRequestIsShown)
{
    Sessions(5);
    // One gate for each session number from 0 to 4. The route holds the array by reference, so
    // each request that waits has to be let go before the test ends.
    std::array<Gate, 5> gates;
    service.SetRoute(RouteKey::Exact("GET", ApiPath("Account/GetIndividualSessionData")), [&](const RecordedRequest& r) {
        const int n = std::stoi(r.QueryValue("sessionNumber"));
        // A reply waits here until the test opens the gate of its number, which lets the test
        // choose the order in which overlapping requests are answered.
        gates[std::size_t(n)].Pass();
        // The title carries the number counted from 0, so the page showing session 3 must read
        // "Session 2".
        std::string reply = DemoSessionDetails::Reply(
            R"({"Sessions":[{"SessionNumber":)" + std::to_string(n) + R"(,"sVXeTitle":"Session )" + std::to_string(n) + R"("}]})", n);
        return FakeReply::Json(reply);
    });
    Open();  // asks for session 5, held until the end
    picker->SelectSessionNumber(1);
    picker->SelectSessionNumber(2);
    picker->SelectSessionNumber(3);
    // All four requests (4, 0, 1 and 2) must have arrived before the first gate opens, or they
    // would not overlap.
    ASSERT_TRUE(Pump([&] { return Asked().size() == 4; }));
    // The newest request is answered first and its reply ends the loading; the three older ones
    // come in afterwards and must change nothing.
    gates[2].Open();
    ASSERT_TRUE(Pump([&] { return page->view._loader->isHidden(); }));
    gates[0].Open();
    gates[1].Open();
    gates[4].Open();
    Settle();
    // The calls drain to one at most before the checks, so late replies get their chance to
    // overwrite the page.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() <= 1; }));
    EXPECT_EQ(page->shownSession, 3);
    EXPECT_EQ(page->view._infoName->Text(), "Session 2");
    EXPECT_TRUE(page->view._loader->isHidden());
}

TEST_F(IndividualStatsFixture, FailKeepsTheSessionAndNoReplyEndsAtTheTimeOut)
{
    Sessions(5);
    Open();
    ASSERT_TRUE(Shown(5));
    const QString name = page->view._infoName->Text();
    picker->SelectSessionNumber(9);  // clamped to 5: answered
    ASSERT_TRUE(Pump([&] { return Asked().size() == 2; }));
    // The fault is set before the selection, because the selection is what sends the request it
    // applies to.
    service.SetNextFault(RouteKey::Exact("GET", ApiPath("Account/GetIndividualSessionData")), Fault::Status(500));
    picker->SelectSessionNumber(2);
    // Waiting for the third request as well as for the hidden loader ties the wait to this
    // selection.
    ASSERT_TRUE(Pump([&] { return Asked().size() == 3 && page->view._loader->isHidden(); }));
    EXPECT_EQ(page->shownSession, 5);
    EXPECT_EQ(page->view._infoName->Text(), name);

    // A reply of "Fail" (past the last session, as the service answers).
    DemoSessionDetails::InstallFor(service, R"({"Sessions":[]})");
    // This failure comes as an ordinary reply, not as an HTTP status, and must end the same way:
    // loader gone, session 5 kept.
    picker->SelectSessionNumber(3);
    ASSERT_TRUE(Pump([&] { return Asked().size() == 4 && page->view._loader->isHidden(); }));
    EXPECT_EQ(page->shownSession, 5);

    // The time-out is shared by all calls in the process, so the old value is saved here and put
    // back below.
    const int timeout = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 300;
    service.SetNextFault(RouteKey::Exact("GET", ApiPath("Account/GetIndividualSessionData")), Fault::NoReply());
    picker->SelectSessionNumber(4);
    // Checked before any event is pumped: the loader appears within the call itself.
    EXPECT_FALSE(page->view._loader->isHidden());
    // The outcome is kept and asserted only after the time-out is restored. A failed ASSERT leaves
    // the test at once, and later tests would then run with 300 ms.
    const bool ended = Pump([&] { return page->view._loader->isHidden(); }, 5000);
    APIUtils::DefaultTimeoutMs = timeout;
    ASSERT_TRUE(ended);
    EXPECT_EQ(page->shownSession, 5);
}

TEST_F(IndividualStatsFixture, NoSessionAsksForNothing)
{
    Sessions(0);
    Open();
    // Leaves time for a wrong request to show up before the list is found empty.
    Settle();
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(page->view.emptyState->isHidden());
    EXPECT_TRUE(page->view.content->isHidden());
    // The count of 0 goes into both texts as it is, so the range ends below its start.
    EXPECT_EQ(picker->_latestSessionPlaceholder, "From 1 to 0");
    EXPECT_EQ(picker->view._dropdownText->Text(), "Showing last session (session # 0)");
}

TEST_F(IndividualStatsFixture, CalendarDaysShowTheirSessions)
{
    // Sessions 1 .. 9: one on March 1st, three on the 2nd, five on the 3rd (by perDay below).
    store->sessions.clear();
    const int perDay[] = {1, 3, 5};
    // Numbers run on across the days: March 1st holds number 0, the 2nd holds 1 to 3 and the 3rd
    // holds 4 to 8. The user sees them as 1, 2 to 4 and 5 to 9.
    int number = 0;
    for (int day = 0; day < 3; ++day)
        for (int k = 0; k < perDay[day]; ++k, ++number) {
            SessionData s;
            s.SessionNumber = number;
            s.SessionID = QStringLiteral("ses-%1").arg(number);
            s.dDateRun = QStringLiteral("2026-03-0%1 10:00:00.000 +00:00").arg(day + 1);
            store->sessions.push_back(s);
        }
    DemoSessionDetails::InstallFor(service, R"({"Sessions":[]})");
    Open();
    IndividualStatsCalendar* calendar = picker->_individualStatsCalendar;
    picker->OnDropdownClick();
    Settle();  // the month grid starts with the panel
    // Show March 2026 whatever today is.
    const QDate today = CalendarDates::Today();
    // The distance in whole months, negative when today is later. From November 2025 it is 12 + 3
    // - 11 = 4 months forward.
    calendar->Calendar->ChangeMonth((2026 - today.year()) * 12 + 3 - today.month());
    Settle();
    // Tiles are looked up by date at each use, so no pointer is kept across a month change. The
    // result is null when the grid holds no such day.
    auto tile = [&](int day) -> IndividualStatsCalendarItem* {
        for (IndividualStatsCalendarItem* t : calendar->Tiles())
            if (t->Date == QDate(2026, 3, day)) return t;
        return nullptr;
    };
    ASSERT_NE(tile(1), nullptr);
    tile(1)->PointerEnter();
    // A single session is named by its number counted from 1; days with more show an icon instead.
    EXPECT_EQ(tile(1)->view._onlySessionText->Text(), "S-1");
    EXPECT_FALSE(tile(1)->view._onlySessionText->isHidden());
    tile(1)->PointerExit();
    using Icon = IndividualStatsCalendarItem::SessionsIcon;
    tile(2)->PointerEnter();
    EXPECT_EQ(tile(2)->ShownIcon(), Icon::Three);
    tile(2)->PointerExit();
    tile(3)->PointerEnter();
    EXPECT_EQ(tile(3)->ShownIcon(), Icon::FourOrMore);
    tile(3)->PointerExit();
    EXPECT_TRUE(tile(4)->view._dateText->isHidden()) << "a day without sessions shows no number";

    // A day of three opens the chooser with three entries; choosing fills and ticks.
    tile(2)->PointerClick();
    EXPECT_FALSE(calendar->view._selectSessionTooltip->isHidden());
    QStringList names;
    // Entries that are hidden or already destroyed do not count as offered.
    for (const auto& b : calendar->chooserButtons)
        if (b && !b->isHidden()) names << b->objectName();
    EXPECT_EQ(names, (QStringList{"Item-2", "Item-3", "Item-4"}));
    // The second entry of the day is Item-3, so 3 goes into the input.
    calendar->ClickSelectSession(calendar->chooserButtons[1]);
    EXPECT_EQ(picker->view._chooseSessionInput->Text(), "3");
    EXPECT_TRUE(tile(2)->IsTicked());
    EXPECT_TRUE(calendar->view._selectSessionTooltip->isHidden());
    // The one request is the latest session loaded by Open().
    EXPECT_EQ(Asked().size(), 1u) << "the calendar loads nothing";

    // A day of one session ticks at once; the earlier tick goes.
    tile(1)->PointerClick();
    EXPECT_TRUE(tile(1)->IsTicked());
    EXPECT_FALSE(tile(2)->IsTicked());
    EXPECT_EQ(picker->view._chooseSessionInput->Text(), "1");
    // The tick survives a month change and back.
    calendar->Calendar->ChangeMonth(1);
    calendar->Calendar->ChangeMonth(-1);
    EXPECT_TRUE(tile(1)->IsTicked());
    // Typing a number ticks its day.
    picker->view._chooseSessionInput->SetText(QStringLiteral("6"));
    EXPECT_TRUE(tile(3)->IsTicked());
    EXPECT_FALSE(tile(1)->IsTicked());

    // The pointer, as the window delivers it: over the day of three its icon, a click opens
    // its chooser.
    calendar->HideChooser();
    QWidget* day2 = tile(2)->view._background;
    QWidget* top = day2->window();
    const QPoint global = day2->mapToGlobal(day2->rect().center());
    // Looks up the topmost child at that point of the window. A label or icon over the tile would
    // be found instead if it took the mouse.
    QWidget* under = top->childAt(top->mapFromGlobal(global));
    ASSERT_EQ(under, day2) << "what is drawn on the tile lets the pointer through";
    QEnterEvent enter(day2->mapFromGlobal(QPointF(global)), QPointF(global), QPointF(global));
    QCoreApplication::sendEvent(under, &enter);
    EXPECT_EQ(tile(2)->ShownIcon(), Icon::Three);
    const QPointF local = day2->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // On release the left button is the cause but is no longer held, hence NoButton for the held
    // buttons.
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &press);
    QCoreApplication::sendEvent(under, &release);
    EXPECT_FALSE(calendar->view._selectSessionTooltip->isHidden());
}
