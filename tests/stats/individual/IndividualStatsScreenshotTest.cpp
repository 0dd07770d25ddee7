// The individual session page over the demo trainee's sessions and answers, for a person to
// look at: a session with its answers and the near misses highlighted, and a session without
// answers with the picker's calendar and a day's chooser open.
#include "tests/ui/ScreenshotSupport.h"

#include "records/DashboardRecords.h"
#include "records/JsonRead.h"
#include "stats/individual/IndividualStats.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "stats/session/SessionGraphStore.h"
#include "tools/fakeservice/DemoSessionDetails.h"
#include "ui/calendars/CalendarSources.h"

#include <QFile>

namespace {
// Reads one demo fixture into its record type. An unreadable file and text that does not parse
// both give nullopt, so the caller cannot tell them apart.
template <class T>
std::optional<T> Demo(const char* file)
{
    QFile f(QStringLiteral(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/") + file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    auto parsed = FromJsonText<T>(f.readAll());
    if (!parsed.Ok()) return std::nullopt;
    // Moved, so that the parsed value is handed over instead of copied.
    return std::move(parsed).Value();
}

// EadResults returns a reference into the store, so the store must outlive its use, while Sessions
// returns a copy of the list.
struct ShotStore : SessionGraphStore {
    std::vector<SessionData> sessions;
    std::optional<AllEadResultData> results;
    std::vector<SessionData> Sessions() const override { return sessions; }
    const std::optional<AllEadResultData>& EadResults() const override { return results; }
};

class IndividualStatsScreenshotTest : public ScreenshotFixture {
protected:
    void SetUp() override
    {
        ScreenshotFixture::SetUp();
        store = std::make_shared<ShotStore>();
        SessionGraphStorePort::Install(store);
        QFile f(QStringLiteral(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/sessions.json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The text is kept besides the parsed sessions because ShowSession makes its replies from
        // the raw document.
        sessionsJson = f.readAll().toStdString();
        const auto sessions = Demo<AllSessionsData>("sessions.json");
        ASSERT_TRUE(sessions);
        store->sessions = sessions->Sessions;
        store->results = Demo<AllEadResultData>("ead-results.json");
        Resize(1280, 1500);
    }
    void TearDown() override
    {
        SessionGraphStorePort::Reset();
        ScreenshotFixture::TearDown();
    }
    void Build()
    {
        Image* background = Page();
        // The background owns the host, and the host is the parent given to the page, so nothing
        // is deleted by hand.
        auto* host = new QWidget(background);
        host->setGeometry(0, 0, 1280, 1500);
        page = IndividualStatsView::Create(host, host);
        // Shown as if its session had come: no request.
        page->selectSession->_hasLoadedOnce = true;
        // The window is shown only after the flag above is set, so that the first events already
        // find the page marked as loaded.
        screen->window()->show();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
    }
    void ShowSession(int number)
    {
        // The page numbers sessions from 1 and the replies count from 0, so ShowSession(1) takes
        // reply 0. The reply goes through the same JSON parsing as a real one would need.
        auto reply = FromJsonText<IndividualStatInfo>(QByteArray::fromStdString(DemoSessionDetails::Reply(sessionsJson, number - 1)));
        // A failed ASSERT leaves only this helper. The calling test goes on and would save a
        // picture of the unfilled page.
        ASSERT_TRUE(reply.Ok());
        ASSERT_TRUE(reply.Value().Data);
        page->Show(*reply.Value().Data, number);
        // No request went through the picker, so its selected number is set by hand to match the
        // page.
        page->selectSession->_selectedSession = number;
        page->selectSession->CloseDropdown();
    }
    std::shared_ptr<ShotStore> store;
    std::string sessionsJson;
    IndividualStats* page = nullptr;
};
}

TEST_F(IndividualStatsScreenshotTest, AnswersAndTheNearMissesHighlighted)
{
    Build();
    ShowSession(1);  // ses-0000: every kind of answer
    page->view._nearMissesToggle->SetIsOn(true);
    // The picture is saved before the checks, so it is there to look at even when one of them
    // fails.
    const QImage shot = Save("individual-stats-answers");
    EXPECT_FALSE(page->view._questionnaireSection->isHidden());
    EXPECT_EQ(page->_blocks.size(), 6u);
    EXPECT_FALSE(shot.isNull());
}

TEST_F(IndividualStatsScreenshotTest, NoAnswersAndTheChooserOpen)
{
    // Two more sessions on the latest session's day: a day of three.
    SessionData extra = store->sessions.back();
    // The copy keeps the run date of the last session and changes only number and id, which puts
    // all three on one day. They are added before Build(), so the calendar is made from the longer
    // list.
    for (int i = 0; i < 2; ++i) {
        extra.SessionNumber += 1;
        extra.SessionID = QStringLiteral("ses-extra-%1").arg(i);
        store->sessions.push_back(extra);
    }
    Build();
    ShowSession(3);  // ses-0002: no answers
    page->selectSession->OnDropdownClick();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        Step();
    }
    IndividualStatsCalendar* calendar = page->selectSession->_individualStatsCalendar;
    const QDate day = IndividualStatsCalendar::RunDay(store->sessions.back());
    const QDate today = CalendarDates::Today();
    // ChangeMonth takes a step relative to the month in view. For a day in November 2025 seen from
    // February 2026, the sum is -12 + 11 - 2 = -3, and an offset already at -1 leaves -2. This
    // keeps the test independent of the date it runs on.
    calendar->Calendar->ChangeMonth((day.year() - today.year()) * 12 + day.month() - today.month() - calendar->Calendar->monthOffset);
    IndividualStatsCalendarItem* three = nullptr;
    // Searched after the month change, when the tiles carry the dates of the month in view.
    for (IndividualStatsCalendarItem* t : calendar->Tiles())
        if (t->Date == day) three = t;
    ASSERT_NE(three, nullptr);
    // With three sessions on the day, the click opens the chooser instead of settling on one
    // session.
    three->PointerClick();
    const QImage shot = Save("individual-stats-chooser");
    EXPECT_FALSE(page->view._questionnaireNoQuestions->isHidden());
    EXPECT_FALSE(calendar->view._selectSessionTooltip->isHidden());
    EXPECT_FALSE(shot.isNull());
}
