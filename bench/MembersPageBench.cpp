// The members page's users table from reply bytes to the drawn page of 10 rows, for a sort, a
// filter and a search step over an organisation of 10,000 and of 1,000 members (goal: each
// at most 4 ms, a quarter of a 60 Hz frame, and 10,000 at most 1.5 times 1,000: the client
// gets one page whatever the organisation's size); and the users table's seven panels
// filled from a record of 1,000 groups, 300 trainers and 500 programs (goal: at most 4 ms),
// and of ten times as many (goal: at most 12 times the time). Each figure carries the load average.
#include "admin/members/MembersRows.h"
#include "bench/LoadAverage.h"
#include "core/data/DataManager.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TableFilterView.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "records/JsonMapping.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <tuple>

namespace {
using Clock = std::chrono::steady_clock;

RecordedRequest Request(TextPairs query)
{
    RecordedRequest r;
    r.verb = "GET";
    r.path = "/api/admin/GetUsers";
    query.insert(query.begin(), {{"NumRows", "10"}, {"PageNum", "1"}});
    r.query = std::move(query);
    return r;
}

struct Page {
    std::unique_ptr<QWidget> window;
    TableUsers* table = nullptr;
};

Page Build()
{
    // The row icons from the project's assets, as the app packages them beside itself.
    if (qEnvironmentVariableIsEmpty("APP_ASSETS_DIR")) qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");
    Page p;
    p.window = std::make_unique<QWidget>();
    p.window->resize(1280, 800);
    auto* rows = Builder::Column{}.Make(p.window.get());
    p.table = Engine::AddComponent<TableUsers>(p.window.get());
    MembersRows::UserSlots(*p.table, rows, nullptr, nullptr);
    p.table->BindColumns();
    p.window->show();
    QApplication::processEvents();
    return p;
}

// Milliseconds from the reply's bytes to the page drawn.
double StepMs(TableUsers& table, const std::string& reply)
{
    const auto start = Clock::now();
    const Result<OrgUsersDataResult> parsed = FromJsonText<OrgUsersDataResult>(reply);
    std::vector<Table::ItemPtr> items;
    if (parsed)
        for (const OrgUser& u : parsed.Value().Data.Users) items.push_back(std::make_shared<TableItemUser>(u.Instance, u));
    table.pageItems = std::move(items);
    table.RenderItems(1);
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_MemberTableSteps(benchmark::State& state)
{
    Page page = Build();
    // Without the icons the rows would measure a failed file lookup, not the drawing.
    if (!QFileInfo::exists(UiIcons::Path(QStringLiteral("user")))) {
        state.SkipWithError("the row icons are missing");
        return;
    }
    const std::vector<std::pair<std::string, TextPairs>> steps = {
        {"sort", {{"Sort_by", "desc(LastName)"}}},
        {"filter", {{"Sort_by", "asc(FirstName)"}, {"LastSessionDate", "1,2"}}},
        {"search", {{"Sort_by", "asc(FirstName)"}, {"Name", "ava"}}},
    };
    // The replies as the service would send them, made before timing.
    std::vector<std::tuple<std::string, int, std::string>> replies;
    for (const int members : {1000, 10000}) {
        const DemoOrganization org(members, "2025-03-10");
        for (const auto& [name, query] : steps)
            replies.emplace_back(name, members, org.Page(DemoOrganization::List::Users, Request(query)).dump());
    }
    std::map<std::string, double> totals;
    int n = 0;
    for (auto _ : state) {
        for (const auto& [name, members, reply] : replies) totals[name + "_ms_" + std::to_string(members)] += StepMs(*page.table, reply);
        ++n;
    }
    for (const auto& [key, total] : totals) state.counters[key] = total / std::max(1, n);
    for (const auto& step : steps) {
        const double small = totals[step.first + "_ms_1000"];
        state.counters[step.first + "_ratio"] = small > 0 ? totals[step.first + "_ms_10000"] / small : 0;
    }
    state.counters["goal_ms"] = 4;
    ReportGoal(state, "goal_ratio", 1.5);
}

OrgInfoData Record(int scale)
{
    OrgInfoData org;
    for (int i = 0; i < 1000 * scale; ++i)
        org.OrgGroups.push_back({QStringLiteral("grp-%1").arg(i), QStringLiteral("Group %1").arg((i * 7919) % 100000), {}});
    for (int i = 0; i < 300 * scale; ++i)
        org.OrgAdmins.push_back({QStringLiteral("tr-%1").arg(i), QStringLiteral("Coach%1").arg((i * 31) % 1000),
                                 QStringLiteral("Lee"), i % 5 ? QStringLiteral("0") : QStringLiteral("1")});
    std::vector<OrgInfoProgram> programs;
    for (int i = 0; i < 500 * scale; ++i)
        programs.push_back({QStringLiteral("vxp-%1").arg(i), QStringLiteral("Program %1").arg((i * 613) % 10000), {}});
    org.OrgPrograms = programs;
    return org;
}

// A users table with its seven panels, shown; its panels filled once from `record`.
struct Panels {
    std::unique_ptr<QWidget> window;
    TableUsers* table = nullptr;
};
Panels FilledPanels(const OrgInfoData& record)
{
    Panels p;
    p.window = std::make_unique<QWidget>();
    auto* root = new Canvas(p.window.get(), 0);
    p.table = Engine::AddComponent<TableUsers>(p.window.get());
    using namespace TableCodes;
    TableUsers* t = p.table;
    t->FilterGroups = TableFilterView::Create(root, t, FilterKey::Groups);
    t->FilterAdmins = TableFilterView::Create(root, t, FilterKey::Admins);
    t->FilterPrograms = TableFilterView::Create(root, t, FilterKey::Programs);
    t->FilterActivity = TableFilterView::Create(root, t, FilterKey::LastSessionDate);
    t->FilterUserType = TableFilterView::Create(root, t, FilterKey::UserType);
    t->FilterStatus = TableFilterView::Create(root, t, FilterKey::Status);
    t->FilterBilling = TableFilterView::Create(root, t, FilterKey::IsB2B2C);
    p.window->show();
    DataManager::Instance()->SetOrganizationInfo(record);
    t->FillFilters();
    QApplication::processEvents();
    return p;
}

// The refill after a record reload (the panels' entries made by the first fill are reused).
void BM_MemberTableFillFilters(benchmark::State& state)
{
    const OrgInfoData small = Record(1), large = Record(10);
    Panels smallPanels = FilledPanels(small);
    Panels largePanels = FilledPanels(large);
    double smallMs = 0, largeMs = 0;
    int n = 0;
    for (auto _ : state) {
        for (Panels* p : {&smallPanels, &largePanels}) {
            DataManager::Instance()->SetOrganizationInfo(p == &smallPanels ? small : large);
            const auto start = Clock::now();
            p->table->FillFilters();
            QApplication::processEvents();
            (p == &smallPanels ? smallMs : largeMs) += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        ++n;
    }
    state.counters["ms_1000_groups"] = smallMs / std::max(1, n);
    state.counters["ms_10000_groups"] = largeMs / std::max(1, n);
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    state.counters["goal_ms_1000_groups"] = 4;
    ReportGoal(state, "goal_ratio", 12);
}
}

BENCHMARK(BM_MemberTableSteps)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberTableFillFilters)->Iterations(5)->Unit(benchmark::kMillisecond);
