/*
 * Turns a click on a chart point into a page switch followed by a session selection, run as a task
 * whose handle is kept so that the next click can stop it.
 */
#include "stats/session/SwitchPageAndLoadStats.h"

#include "engine/core/EngineObject.h"
#include "stats/individual/IndividualStats.h"
#include "stats/session/GraphBlocker.h"
#include "stats/session/PopulateGraphSession.h"

#include <cmath>

void SwitchPageAndLoadStats::LoadStats(const ChartPointEvent& args)
{
    // This check comes before the stop, so a blocked click leaves a running load alone.
    if (_graphBlocker && _graphBlocker->HasBlockers()) return;
    _currentLoadTask.Stop();
    if (!_graph) return;
    // Chart x values count from 1: x = 3.7 truncates to 3 and picks index 2.
    const int k = int(std::trunc(args.value.x())) - 1;
    if (k < 0 || k >= int(_graph->RenderedPoints.size())) return;
    _currentLoadTask = StartTask(LoadPageAndStats(_graph->RenderedPoints[std::size_t(k)].SessionNumber + 1));
}

SelectSession* SwitchPageAndLoadStats::Picker() const
{
    if (_selectSession) return _selectSession;
    if (!_tabSelector || _pageIndexToLoad < 0 || _pageIndexToLoad >= int(_tabSelector->TabPages.size())) return nullptr;
    QWidget* page = _tabSelector->TabPages[std::size_t(_pageIndexToLoad)];
    IndividualStats* stats = page ? Engine::GetComponent<IndividualStats>(page) : nullptr;
    return stats ? stats->selectSession.data() : nullptr;
}

Task SwitchPageAndLoadStats::LoadPageAndStats(int sessionNumber)
{
    // The switch comes before Picker looks for the page's selector.
    if (_tabSelector) _tabSelector->SwitchPage(_pageIndexToLoad);
    if (SelectSession* picker = Picker()) picker->SelectSessionNumber(sessionNumber);
    co_await NextFrame();
}
