#pragma once
// Opens the individual session page on the session of a point of the trainee's graph: the
// dashboard's page switch shows the page, then the page's picker loads that session (users
// count sessions from 1, the points' SessionNumber from 0). Nothing happens while something
// lies over the graph; a second request stops a page load still running.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "ui/charts/LineChartModel.h"
#include "ui/tabs/TabSelector.h"

#include <QPointer>

class GraphBlocker;
class PopulateGraphSession;
class SelectSession;

class SwitchPageAndLoadStats : public Behaviour {
    Q_OBJECT
public:
    QPointer<TabSelector> _tabSelector;
    QPointer<SelectSession> _selectSession;  // none: the picker of the page shown is found there
    QPointer<GraphBlocker> _graphBlocker;
    QPointer<PopulateGraphSession> _graph;
    int _pageIndexToLoad = 5;
    TaskHandle _currentLoadTask;

    void LoadStats(const ChartPointEvent& args);
    Task LoadPageAndStats(int sessionNumber);

private:
    SelectSession* Picker() const;
};
