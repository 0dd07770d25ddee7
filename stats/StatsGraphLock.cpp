/*
 * Decides at each activation whether the graphs draw demo or real data, sets the cover to match,
 * and then makes each graph fetch accordingly.
 */
#include "stats/StatsGraphLock.h"

#include "core/tours/TourTriggers.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsGraph.h"

StatsGraphLock::StatsGraphLock(std::vector<QPointer<StatsGraph>> graphs, QPointer<QWidget> blocker,
                               QPointer<QWidget> notice)
    : Graphs(std::move(graphs)),
      Blocker(std::move(blocker)),
      Notice(std::move(notice))
{}

void StatsGraphLock::Activate()
{
    const bool useFakeData = StatsDataStorePort::Get().UseFakeStatsData();
    for (QWidget* w : {Blocker.data(), Notice.data()})
        if (w) w->setVisible(useFakeData);
    if (Blocker && useFakeData) Blocker->raise();
    for (const QPointer<StatsGraph>& graph : Graphs) {
        if (!graph) continue;
        // A graph shown for the first time with the page is set up before it fetches.
        graph->Init();
        graph->FetchData(useFakeData);
    }
    // A demo activation leaves the flag alone, so the tour waits for the first activation with
    // real data, even if the page was shown several times before.
    if (useFakeData || _isOnboardingLoadedOnce) return;
    _isOnboardingLoadedOnce = true;
    EventSequence tour(SequenceTrigger::LoadPage);
    tour.With("name", "stats");
    TourTriggersPort::Get().TriggerEvent(std::move(tour));
}
