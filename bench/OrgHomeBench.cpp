// The organisation home's milestone list filled with 100 and 1,000 rows (two trainees each),
// first fill and refill, and the blog parse of a 20 KB and a 2 MB listing page. Goals: linear,
// so 1,000 rows cost at most 12 times 100 and 2 MB at most 120 times 20 KB (counters "ratio").
// Each figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "dashboards/news/NewsBlog.h"
#include "dashboards/orghome/OrgHomeMilestones.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

std::vector<OrgHomeMilestones::Row> Rows(int count)
{
    std::vector<OrgHomeMilestones::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.emplace_back(QStringLiteral("users have achieved %1 sessions").arg(i),
                          std::vector<OrgHomeMilestones::SubRow>{{"Ana Lee", "u1", "2026-01-02T10:00:00", true},
                                                                 {"Bo Ray", "u2", "2026-01-03T10:00:00", true}});
    return rows;
}

// Milliseconds of the first fill and of a refill of `count` rows into a shown list.
std::pair<double, double> FillMs(int count)
{
    auto window = std::make_unique<QWidget>();
    OrgHomeMilestonesView view;
    Builder::Column{OrgHomeMilestones::List(view)}.Fill(window.get());
    auto* list = Engine::AddComponent<OrgHomeMilestones>(window.get(), view);
    window->show();
    const std::vector<OrgHomeMilestones::Row> rows = Rows(count);
    auto start = Clock::now();
    list->InitList(rows);
    QApplication::processEvents();
    const double first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    start = Clock::now();
    list->InitList(rows);
    QApplication::processEvents();
    const double again = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {first, again};
}

void BM_OrgHomeMilestones(benchmark::State& state)
{
    double small = 0, large = 0, smallAgain = 0, largeAgain = 0;
    for (auto _ : state) {
        const auto [s1, s2] = FillMs(100);
        const auto [l1, l2] = FillMs(1000);
        small += s1, smallAgain += s2, large += l1, largeAgain += l2;
    }
    const double n = double(state.iterations());
    state.counters["ms_100"] = small / n;
    state.counters["ms_1000"] = large / n;
    state.counters["refill_ms_100"] = smallAgain / n;
    state.counters["refill_ms_1000"] = largeAgain / n;
    state.counters["ratio"] = small > 0 ? large / small : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_OrgHomeMilestones)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A listing of entries of about 1 KB each, `bytes` long.
QString Listing(qsizetype bytes)
{
    const QString entry = QStringLiteral(
        "<div role=\"listitem\" class=\"w-dyn-item\"><a href=\"/posts/a-b\"><div style=\"background-image:url(&quot;"
        "https://cdn.example.net/a.jpg&quot;)\"></div><div class=\"blog-title small\">Focus &amp; flow &#8211; part 2</div>"
        "<p class=\"features-paragraph\">%1</p></a></div>\n")
                              .arg(QString(800, QLatin1Char('x')));
    QString page = QStringLiteral("<html><body>");
    while (page.size() < bytes) page += entry;
    return page;
}

double ParseMs(const QString& page, int repeats)
{
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i)
        benchmark::DoNotOptimize(NewsBlog::ParseBlog(QStringLiteral("https://news.example.net/posts"), page, true));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / repeats;
}

void BM_ParseBlog(benchmark::State& state)
{
    const QString small = Listing(20 * 1024), large = Listing(2 * 1024 * 1024);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += ParseMs(small, 20);
        largeMs += ParseMs(large, 2);
    }
    const double n = double(state.iterations());
    state.counters["ms_20KB"] = smallMs / n;
    state.counters["ms_2MB"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 120);
}
BENCHMARK(BM_ParseBlog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
