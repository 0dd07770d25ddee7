// The member import: checking a creation file of 500 and 5,000 rows on the device and writing
// the created members' sheet of as many rows (goal: linear, so 5,000 rows cost at most 12 times
// 500, counter "ratio"); and the add-user popup opening over an organisation of 2,000 programs,
// groups and trainers (goal: within one frame, 16 ms, counter "open_ms"), again and again over
// the same record and with every list renamed before each opening. Each figure carries the
// machine's load average.
#include "admin/popups/MemberImport.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/PopupCreateUser.h"
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/CSVWriter.h"
#include "ui/ValidationUtils.h"
#include "ui/popups/PopupFrame.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

QString CreationFile(const QTemporaryDir& dir, int rows)
{
    QByteArray text = "First Name,Last Name,Password,Email (optional),Status\r\n";
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("Ann%1,Lee%1,Sample123,ann%1@example.org,%2\r\n")
                    .arg(i)
                    .arg(i % 2 ? "Active" : "inactive")
                    .toUtf8();
    // The row count is part of the name, so files of both sizes can lie in one folder without
    // overwriting each other.
    const QString path = dir.filePath(QStringLiteral("create-%1.csv").arg(rows));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The write may still be buffered here; QFile's destructor flushes and closes it on return,
    // before the caller can use the path.
    file.write(text);
    return path;
}

// The last names hold a comma, as in "Lee, Jr. 3", so the sheet has fields that CSV must quote to
// keep its columns apart.
std::vector<ImportUsersCSV> Created(int rows)
{
    std::vector<ImportUsersCSV> created;
    for (int i = 0; i < rows; ++i)
        created.push_back({QStringLiteral("Ann%1").arg(i), QStringLiteral("Lee, Jr. %1").arg(i),
                           QStringLiteral("nb-%1").arg(i), QStringLiteral("Xy12!ab%1").arg(i),
                           QStringLiteral("https://dl.example/app")});
    return created;
}

double CheckAndWriteMs(const QString& file, const std::vector<ImportUsersCSV>& created)
{
    const auto start = Clock::now();
    int counted = 0;
    // The callback writes to a local by reference, so it must not be kept beyond this call.
    ValidationUtils::ValidateImportUserCSV(file, [&](bool, int, const QString&, int rows) { counted = rows; });
    benchmark::DoNotOptimize(counted);
    // SheetRows runs inside the timed span too, so the figure covers turning members into rows as
    // well as writing them.
    benchmark::DoNotOptimize(CSVWriter::WriteSheet(MemberImport::SheetName, MemberImport::SheetRows(created)));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ImportCheckAndSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    AppFolders::SetDataFolderOverride(dir.path());
    // Files and members are made before the loop, so their making stays out of the timings.
    const QString small = CreationFile(dir, 500), large = CreationFile(dir, 5000);
    const auto smallRows = Created(500), largeRows = Created(5000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += CheckAndWriteMs(small, smallRows);
        largeMs += CheckAndWriteMs(large, largeRows);
    }
    // The override is taken back while dir still exists, since dir's destructor deletes the
    // folder.
    AppFolders::SetDataFolderOverride({});
    const double n = double(state.iterations());
    state.counters["ms_500"] = smallMs / n;
    state.counters["ms_5000"] = largeMs / n;
    // Both sizes run in every iteration, so the ratio of the sums is the ratio of the means: 3 ms
    // against 30 ms gives 10, within the goal of 12. If nothing was measured it is 0, not a
    // division by zero.
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_ImportCheckAndSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

class LargeOrganisation : public MemberPopupsStore {
public:
    explicit LargeOrganisation(int count) : count(count) { Build(QStringLiteral("Group")); }
    // Every name new, as after a reload that renamed the lists.
    void Rename(const QString& groupWord)
    {
        // Build appends to the groups and admins, so without this reset a rename would leave 4,000
        // of each instead of 2,000.
        org = OrgInfoData{};
        Build(groupWord);
    }
    // Returns a copy, so each call during an opening adds the copying of all the lists to the
    // measured time.
    std::optional<OrgInfoData> Organization() const override { return org; }
    UserInfo SignedInUser() const override { return me; }
    OrgInfoData org;
    UserInfo me;

private:
    void Build(const QString& groupWord)
    {
        OrgInfoDetails details;
        // The defaults name entries from inside the lists made below: with 2,000 entries, grp-1000
        // and vxp-666. Ids do not depend on groupWord, so the defaults still match after a rename.
        details.DefaultGroupId = QStringLiteral("grp-%1").arg(count / 2);
        details.DefaultVXpInstance = QStringLiteral("vxp-%1").arg(count / 3);
        details.ReferralId = QStringLiteral("REF");
        org.OrgDetails = details;
        std::vector<OrgInfoProgram> programs;
        const QString kinds[] = {QStringLiteral("core"), QStringLiteral("baseline"), QStringLiteral("vision")};
        for (int i = 0; i < count; ++i) {
            // Reversed names, so each list really sorts.
            const int r = count - i;
            org.OrgGroups.push_back({QStringLiteral("grp-%1").arg(i), groupWord + QStringLiteral(" %1").arg(r), QString()});
            org.OrgAdmins.push_back({QStringLiteral("usr-%1").arg(i), groupWord + QStringLiteral("Coach%1").arg(r),
                                     QStringLiteral("Lee"), i % 10 ? QStringLiteral("0") : QStringLiteral("1")});
            programs.push_back({QStringLiteral("vxp-%1").arg(i), groupWord + QStringLiteral(" program %1").arg(r),
                                kinds[i % 3]});
        }
        org.OrgPrograms = programs;
        // Also the id of one of the admins above, as long as count is at least 8.
        me.Instance = QStringLiteral("usr-7");
        me.AdvancedAdmin = true;
    }
    int count = 0;
};

// Opening after opening over the same record (`renamed` false), or with every list renamed
// in between (the first opening after a reload that changed them).
void OpenPopup(benchmark::State& state, bool renamed)
{
    // Held here as well as handed to the port, so the loop can rename the lists of the very store
    // that was installed.
    auto store = std::make_shared<LargeOrganisation>(2000);
    MemberPopupsStorePort::Install(store);
    auto window = std::make_unique<QWidget>();
    window->resize(1280, 900);
    PopupCreateUser* popup = PopupCreateUserView::Create(PopupFrame::Layer(window.get(), 80, QStringLiteral("Bench")));
    window->show();
    QApplication::processEvents();
    double total = 0;
    int round = 0;
    for (auto _ : state) {
        if (renamed) {
            state.PauseTiming();
            // The store starts with "Group" and the first round is 1, so the words run Team,
            // Group, Team: each rename changes every name.
            store->Rename(++round % 2 ? QStringLiteral("Team") : QStringLiteral("Group"));
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        popup->ShowPopup();
        QApplication::processEvents();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Closes the popup after the clock is read, so this counts in the benchmark's own time but
        // not in open_ms.
        popup->CancelFlow(true);
    }
    // The window and its widgets go first, while the store is still installed.
    window.reset();
    MemberPopupsStorePort::Reset();
    state.counters["open_ms"] = total / double(state.iterations());
    ReportGoal(state, "goal_ms", 16);
}

void BM_CreateUserPopupOpening(benchmark::State& state) { OpenPopup(state, false); }
void BM_CreateUserPopupOpeningRenamedLists(benchmark::State& state) { OpenPopup(state, true); }
BENCHMARK(BM_CreateUserPopupOpeningRenamedLists)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_CreateUserPopupOpening)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
