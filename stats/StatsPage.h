#pragma once
// The statistics page's controller: opens one panel at a time (a click outside it or Escape
// closes it, Return applies it), keeps the users button's summary, and holds the panels, the
// three graphs and their lock.
#include "engine/core/Behaviour.h"
#include "stats/StatsPageView.h"

#include <array>

class StatsFilters;
class StatsGraph;
class StatsGraphLock;
class StatsUsers;

class StatsPage : public Behaviour {
    Q_OBJECT
public:
    StatsPage(StatsPageView built, StatsFilters* filters, StatsUsers* users, std::array<StatsGraph*, 3> graphs,
              StatsGraphLock* lock);

    const StatsPageView view;
    QPointer<StatsFilters> filters;
    QPointer<StatsUsers> users;
    std::array<QPointer<StatsGraph>, 3> graphs;
    QPointer<StatsGraphLock> lock;

    void OpenFilters();
    void OpenUsers();
    void ClosePanels();
    // The users button's line: who the graphs compare.
    void ShowUsersSummary();

protected:
    void Awake() override;
    void Update() override;

private:
    void KeepKeyboardOnThePage(Button* opener);
    QPointer<Button> _opener;  // of the panel open at the last frame
};
