#include "dashboards/home/Leaderboard.h"

#include "core/net/APIUtils.h"
#include "dashboards/home/LeaderboardText.h"
#include "engine/core/EngineObject.h"

namespace {
void Show(QWidget* widget, bool on)
{
    if (widget) widget->setVisible(on);
}

// The strip's tabs know their strip and place before anything selects one.
void Attach(TabActionManager* bar, const std::vector<LeaderboardTabKey>& tabs)
{
    if (!bar) return;
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (!tabs[i].TabItem) continue;
        tabs[i].TabItem->TabActionManager = bar;
        tabs[i].TabItem->Index = i;
    }
    bar->SetSelectedIndex(0);
}

// A press selects its tab even before the tab's own start has wired it (the strips are often
// out of sight when the rankings load); a second selection of the selected tab does nothing.
void WirePresses(QObject* owner, const std::vector<LeaderboardTabKey>& tabs)
{
    for (const LeaderboardTabKey& tab : tabs) {
        if (!tab.TabItem || !tab.TabItem->_button) continue;
        QPointer<TabActionItem> item = tab.TabItem;
        tab.TabItem->_button->onClick.AddListener(owner, [item] {
            if (item) item->OnSelect();
        });
    }
}
}

void Leaderboard::Init()
{
    if (_initialised) return;
    _initialised = true;
    // Selected first, then wired: the strips' own first selection asks for nothing.
    Attach(view.typeBar, view.typeTabs);
    Attach(view.periodBar, view.periodTabs);
    for (const LeaderboardTabKey& tab : view.typeTabs) {
        if (!tab.TabItem) continue;
        const QString key = tab.Key;
        tab.TabItem->OnSelectEvent = [this, key] {
            _type = key;
            LoadRows();
        };
    }
    for (const LeaderboardTabKey& tab : view.periodTabs) {
        if (!tab.TabItem) continue;
        const QString key = tab.Key;
        tab.TabItem->OnSelectEvent = [this, key] {
            _period = key;
            LoadRows();
        };
    }
    WirePresses(this, view.typeTabs);
    WirePresses(this, view.periodTabs);
    if (!view.typeTabs.empty()) _type = view.typeTabs.front().Key;
    if (!view.periodTabs.empty()) _period = view.periodTabs.front().Key;
    LoadRows();
}

void Leaderboard::LoadRows()
{
    Show(view.loader, true);
    const int count = ++_requestCounter;
    const QString path = QStringLiteral("Enduser/GetLeaderboard&type=%1&period=%2&limit=%3")
                             .arg(_type, _period)
                             .arg(int(view.rows.size()));
    Task request = Request(path, count);
    if (RunTask) RunTask(std::move(request));
    else StartTask(std::move(request));
}

Task Leaderboard::Request(QString path, int count)
{
    co_await EndWith(QPointer<Leaderboard>(this));  // a scene change ends it quietly
    ApiResult<LeaderboardInfo> reply = co_await APIUtils::Get<LeaderboardInfo>(path);
    if (reply.IsDropped()) co_return;
    if (!reply) {
        Show(view.loader, false);  // whatever the count: the runner has shown its toast
        co_return;
    }
    if (count != _requestCounter) co_return;  // a newer request is under way
    Show(view.loader, false);
    const LeaderboardInfo& info = reply.Value();
    if (info.IsSuccess() && info.Data) DisplayRows(*info.Data, _type);
}

void Leaderboard::DisplayRows(const LeaderboardData& data, const QString& type)
{
    const bool performance = type == LeaderboardText::Performance;
    Show(view.scoreHeader, performance);
    Show(view.difficultyHeader, performance);
    if (data.Values.empty()) {
        Show(view.table, false);
        Show(view.emptyTable, true);
        return;
    }
    const int n = int(view.rows.size());
    for (int r = 0; r < n; ++r) {
        LeaderboardRow* row = view.rows[std::size_t(r)];
        if (!row) continue;
        const bool first = r == 0, last = r == n - 1;
        if (r < int(data.Values.size())) {
            const LeaderboardDataValue& value = data.Values[std::size_t(r)];
            row->Init(value.IsSelf, first, last, value.Name, LeaderboardText::Score(value, type),
                      LeaderboardText::Difficulty(value, type), value.sVXe, value.dDateRun);
        } else {
            row->Init(false, first, last, QStringLiteral("---"), {}, {}, {}, {});
        }
    }
    Show(view.table, true);
    Show(view.emptyTable, false);
}
