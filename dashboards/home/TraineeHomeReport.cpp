// The trainee home's progress report: the document's data from the labels and the drawn
// points as they are at the press, handed to the report writer behind the pages' port.
#include "dashboards/PopulateEndUserDashboard.h"

#include "dashboards/DashboardStore.h"
#include "engine/core/EngineObject.h"
#include "engine/platform/Opener.h"
#include "ui/toasts/ShowToast.h"

namespace {
// The filter text names this number in words, so the two must change together.
constexpr int kReportPoints = 20;
const QString kSaved = QStringLiteral("The report has been saved to your Downloads folder.");
}

// The figures are read from the captions and tiles, not computed again, so the report cannot
// differ from the screen; the name, the two baselines and the time come from the store. Without a
// profile the name is a single space, without statistics both baselines are 0, and without a graph
// the session list is empty.
ProgressReportRequest PopulateEndUserDashboard::BuildReport() const
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    const std::optional<UserStats> stats = store.Stats();
    ProgressReportRequest r;
    r.name = profile ? profile->sFirstName + QLatin1Char(' ') + profile->sLastName : QStringLiteral(" ");
    const std::vector<HomeGraphPoint> points = graph ? graph->RenderedPoints() : std::vector<HomeGraphPoint>{};
    r.filter = view.timeCaption->Text() + QStringLiteral(" \u2022 ") + view.programCaption->Text();
    if (int(points.size()) > kReportPoints) r.filter += QStringLiteral("[LAST 20 SESSIONS]");
    r.avgImprovement = view.improvementTile->Value();
    r.lastScore = view.lastScoreTile->Value();
    r.bestScore = view.bestScoreTile->Value();
    r.highestSpeed = view.highestSpeedTile->Value();
    r.completedSessions = view.completedTile->Value();
    r.initialBaseline = stats ? stats->fInitialBaseline : 0;
    r.currentBaseline = stats ? stats->fFinalBaseline : 0;
    // Keeps the tail of the list: 25 points give first = 5 and copy elements 5 to 24, while 20 or
    // fewer start at 0. The sizes are compared before the subtraction because an unsigned
    // difference below zero would wrap.
    const std::size_t first = points.size() > std::size_t(kReportPoints) ? points.size() - kReportPoints : 0;
    for (std::size_t i = first; i < points.size(); ++i) r.sessions.emplace_back(points[i].Index + 1, points[i].Score);
    r.at = store.Now();
    return r;
}

void PopulateEndUserDashboard::DownloadGraph()
{
    if (!view.reportButton->IsInteractable()) return;  // one report at a time
    // The disabled button is itself the busy mark that the check above reads, so it is set before
    // the task starts; SaveReport enables it again on either outcome.
    ShowReportBusy(true);
    StartTask(SaveReport(BuildReport()));
}

// The request is taken by value so that the coroutine owns it across the wait.
Task PopulateEndUserDashboard::SaveReport(ProgressReportRequest request)
{
    ProgressReportOutcome outcome;
    co_await EndUserPagesPort::Get().SaveProgressReport(std::move(request), &outcome);
    if (outcome.saved) {
        if (!outcome.path.isEmpty()) Opener::Open(outcome.path);
        // Dropping the last part of the path leaves the folder: "/a/b/report" gives "/a/b".
        Toasts::Show(NotificationType::SUCCESS,
                     outcome.inDownloads ? kSaved
                                         : "The Downloads folder could not take the report; it has been saved to " +
                                               outcome.path.section('/', 0, -2) + ".",
                     8);
        ShowReportBusy(false);
    } else {
        // As the service failed: the button comes back with the reason beside it.
        ShowReportBusy(false, outcome.error.isEmpty() ? QStringLiteral("The report could not be saved.") : outcome.error);
    }
}

// An empty error also hides the label, which clears an earlier failure's text.
void PopulateEndUserDashboard::ShowReportBusy(bool busy, const QString& error)
{
    view.reportButton->SetInteractable(!busy);
    view.reportLoader->setVisible(busy);
    view.reportError->SetText(error);
    view.reportError->setVisible(!error.isEmpty());
}
