#pragma once
// Sits over the statistics page's three graphs. Each time the page is shown: while the
// organisation home has not reported a user with a baseline, the blocker and its notice
// cover the graphs and they draw demo data; otherwise they load real data and the page's
// guided tour is fired (once for the page's life).
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class StatsGraph;

class StatsGraphLock : public Behaviour {
    Q_OBJECT
public:
    StatsGraphLock(std::vector<QPointer<StatsGraph>> graphs, QPointer<QWidget> blocker, QPointer<QWidget> notice);

    std::vector<QPointer<StatsGraph>> Graphs;
    QPointer<QWidget> Blocker;
    QPointer<QWidget> Notice;  // the blocker's message
    bool IsOnboardingLoadedOnce() const { return _isOnboardingLoadedOnce; }

    void Activate();

protected:
    void OnEnable() override { Activate(); }

private:
    bool _isOnboardingLoadedOnce = false;
};
