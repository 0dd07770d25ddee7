// The session picker's month calendar, each figure with the machine's load average beside it:
// - a month drawn (every day tile told its date, its sessions, its tick and look, the grid
//   painted) over 200 to 20,000 sessions; goal: under a quarter of a 60 Hz frame (4.2 ms),
//   the same whatever the number of sessions, since the sessions are indexed by day once.
// - that index made (and the month drawn again) from 200 to 20,000 sessions; goal: linear.
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "stats/individual/IndividualStats.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "stats/session/SessionGraphStore.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
std::vector<SessionData> Sessions(int n)
{
    // Several sessions a day, back from the current month, so that the shown month has many.
    std::vector<SessionData> out;
    out.reserve(std::size_t(n));
    const QDateTime last = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < n; ++i) {
        SessionData s;
        s.SessionNumber = i;
        s.SessionID = QStringLiteral("ses-%1").arg(i);
        s.dDateRun = last.addSecs(-qint64(n - i) * 6 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +00:00"));
        s.sDateRunUTCOffset = QStringLiteral("+01:00");
        out.push_back(s);
    }
    return out;
}

class BenchStore : public SessionGraphStore {
public:
    std::vector<SessionData> sessions;
    std::vector<SessionData> Sessions() const override { return sessions; }
};

struct Calendar {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    IndividualStats* page = nullptr;
    IndividualStatsCalendar* calendar = nullptr;

    explicit Calendar(int sessions)
    {
        Engine::ResetForTests(clock);
        auto store = std::make_shared<BenchStore>();
        store->sessions = Sessions(sessions);
        SessionGraphStorePort::Install(store);
        SceneManager::Get().Register("BenchScene", [](Scene&) {});
        SceneManager::Get().LoadScene("BenchScene");
        QWidget* view = SceneManager::Get().ActiveScene()->View();
        view->resize(1280, 900);
        auto* host = new QWidget(view);
        host->setGeometry(0, 0, 1280, 900);
        page = IndividualStatsView::Create(host, host);
        view->show();
        page->selectSession->OnDropdownClick();
        for (int i = 0; i < 3; ++i) Step();
        calendar = page->selectSession->_individualStatsCalendar;
    }
    ~Calendar()
    {
        Engine::ResetForTests(clock);
        SessionGraphStorePort::Reset();
    }
    void Step()
    {
        clock->Advance(1.0 / 60);
        FrameDriver::Get().Step();
    }
};

void BM_MonthDrawn(benchmark::State& state)
{
    Calendar c(int(state.range(0)));
    QWidget* panel = c.calendar->view.root;
    QImage target(panel->size(), QImage::Format_ARGB32_Premultiplied);
    int sessionsShown = 0;
    for (auto _ : state) {
        c.calendar->Calendar->DrawGrid();
        QPainter painter(&target);
        panel->render(&painter);
    }
    for (IndividualStatsCalendarItem* tile : c.calendar->Tiles()) sessionsShown += int(tile->Sessions.size());
    state.counters["sessionsInMonth"] = sessionsShown;
    ReportGoal(state, "goal_ms", 1e3 / 60 / 4);
}
BENCHMARK(BM_MonthDrawn)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_IndexByDay(benchmark::State& state)
{
    Calendar c(200);
    const std::vector<SessionData> sessions = Sessions(int(state.range(0)));
    for (auto _ : state) c.calendar->SetSessions(sessions);
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_IndexByDay)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
