#pragma once
// The leaderboard's rankings: the measure and period tabs, the rows the service ranks for the
// chosen pair (the latest request's reply only), the empty view and the loader. The panel
// around it (LeaderboardPanel) owns the views and calls Init once it is unlocked.
#include "dashboards/home/LeaderboardRow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/LeaderboardRecords.h"
#include "ui/tabs/TabActionItem.h"
#include "ui/tabs/TabActionManager.h"

#include <QPointer>
#include <functional>
#include <vector>

struct LeaderboardTabKey {
    QString Key;  // sent to the service
    QPointer<TabActionItem> TabItem;
};

struct LeaderboardView {
    std::vector<LeaderboardTabKey> typeTabs, periodTabs;
    QPointer<TabActionManager> typeBar, periodBar;
    std::vector<QPointer<LeaderboardRow>> rows;  // as many as the entries asked for
    QPointer<QWidget> table, emptyTable, loader, scoreHeader, difficultyHeader;

    // The rankings' screen under `host` with `rowCount` rows.
    static LeaderboardView Build(QWidget* host, int rowCount);
};

class Leaderboard : public Behaviour {
    Q_OBJECT
public:
    using TabKeyItem = LeaderboardTabKey;
    static constexpr int RowCount = 10;

    explicit Leaderboard(LeaderboardView built) : view(std::move(built)) {}
    const LeaderboardView view;
    // Where the requests run: the rankings are often out of sight (a collapsed panel) when
    // they load; none runs them on this component.
    std::function<void(Task)> RunTask;

    // Wires the tabs and asks for the first tabs' rows; once.
    void Init();
    bool IsInitialised() const { return _initialised; }
    void LoadRows();
    void DisplayRows(const LeaderboardData& data, const QString& type);

    QString SelectedType() const { return _type; }
    QString SelectedPeriod() const { return _period; }
    int RequestCounter() const { return _requestCounter; }

private:
    Task Request(QString path, int count);
    bool _initialised = false;
    int _requestCounter = 0;
    QString _type, _period;
};
