// The coach table's keystroke and milestone filter over the whole network held on the device:
// a search keystroke and a shared-milestone filter, each cutting the page from 1,000 and from
// 10,000 referred users and drawing its 10 rows (goals: linear, 10,000 at most 12 times 1,000;
// a keystroke at 10,000 users within 4 ms, a quarter of a 60 Hz frame). Each figure carries
// the machine's load average.
#include "admin/coach/CoachUsersScreen.h"
#include "admin/coach/TableCoachUsers.h"
#include "bench/LoadAverage.h"
#include "engine/widgets/InputField.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

const char* const kFirst[] = {"Anna", "Ben", "Chloe", "Dan", "Elena", "Farid", "Grace", "Hugo", "Ines", "Jonas"};
const char* const kLast[] = {"Smith", "Ruiz", "Anders", "Okafor", "Berg", "Chen", "Laurent", "Weber", "Nair", "Martin"};

// `count` users, every third one holding the shared milestone; a tenth are baseline-only.
CoachData Network(int count)
{
    CoachData data;
    CoachMilestone shared{QStringLiteral("session_count"), QStringLiteral("positive"), QStringLiteral("10"), {}};
    data.Users.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        CoachUser u;
        u.Instance = QStringLiteral("usr-%1").arg(i);
        u.FirstName = QString::fromLatin1(kFirst[i % 10]);
        u.LastName = QString::fromLatin1(kLast[(i / 10) % 10]) + QString::number(i);
        u.LastSessionDate = QStringLiteral("2026-12-01T10:00:00");
        u.Baseline = i % 10 == 9;
        u.Milestones = {{QStringLiteral("session_count"), QStringLiteral("positive"), QString::fromLatin1(i % 3 ? "5" : "10"),
                         QStringLiteral("2026-12-0%1T10:00:00").arg(1 + i % 9)},
                        {QStringLiteral("session_inactivity"), QStringLiteral("negative"), QStringLiteral("3,day"),
                         QStringLiteral("2026-11-20T10:00:00")}};
        if (i % 3 == 0) shared.Users.push_back({u.Instance, u.FirstName, u.LastName, u.Milestones[0].Date});
        data.Users.push_back(std::move(u));
    }
    data.Milestones = {shared};
    return data;
}

struct Page {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TableCoachUsers* table = nullptr;

    explicit Page(int users)
    {
        window->resize(1300, 900);
        table = CoachUsersScreen::Build(window.get());
        CoachData data = Network(users);
        table->_users = std::move(data.Users);
        table->_milestones = std::move(data.Milestones);
        window->show();
        // What the table's own load does once the network has arrived: the base start-up, and
        // every keystroke searching.
        table->Table::Init();
        table->SearchField->onValueChanged.AddListener(table, [t = table](const QString&) { t->SubmitSearch(); });
        table->RenderMilestones();
        QApplication::processEvents();
    }
};

// Microseconds of one keystroke (the text changes between two searches that each match many).
double KeystrokeUs(Page& page, int repeats)
{
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) page.table->SearchField->SetText(i % 2 ? QStringLiteral("an") : QStringLiteral("a"));
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

// Microseconds of one filter change (the shared milestone on, then off).
double FilterUs(Page& page, int repeats)
{
    page.table->SearchField->SetText(QString());
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) {
        if (i % 2) page.table->_selectedMilestoneData.reset();
        else page.table->_selectedMilestoneData = page.table->_milestones.front();
        page.table->FetchItems(1, -1, false);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

template <double (*Measure)(Page&, int)>
void Run(benchmark::State& state)
{
    Page small(1000), large(10000);
    double s = 0, l = 0;
    for (auto _ : state) {
        s += Measure(small, 50);
        l += Measure(large, 50);
    }
    const double n = double(state.iterations());
    state.counters["us_1000"] = s / n;
    state.counters["us_10000"] = l / n;
    state.counters["ratio"] = s > 0 ? l / s : 0;
    ReportGoal(state, "goal_ratio", 12);
}

void BM_SearchKeystroke(benchmark::State& state) { Run<&KeystrokeUs>(state); }
void BM_MilestoneFilter(benchmark::State& state) { Run<&FilterUs>(state); }
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MilestoneFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
