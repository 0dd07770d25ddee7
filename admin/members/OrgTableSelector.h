#pragma once
// The members page's three sections (users, groups, trainers) behind their tabs, and the way
// other screens open a section with filters already ticked: the section's panels take the
// preset (a key without a panel is skipped), the other panels and the search are cleared,
// the other sections' filters and searches too, then the section's tab is chosen. Nothing is
// fetched here: a section's table fetches when its view shows.
#include "core/tables/Table.h"
#include "core/tables/TableFilter.h"
#include "engine/core/Behaviour.h"
#include "records/DashboardPages.h"
#include "ui/tabs/TabActionManager.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Filter key to value keys, in the order given.
using TablePreset = std::vector<std::pair<QString, QStringList>>;

class OrgTableSelector : public Behaviour {
    Q_OBJECT
public:
    struct OrgTable {
        QPointer<TabActionItem> TabItem;
        QPointer<QWidget> View;
        QPointer<::Table> Table;
        std::vector<QPointer<TableFilter>> Filters;
    };
    std::vector<OrgTable> OrgTables;  // users, groups, trainers
    QPointer<TabActionManager> TabSelector;

    void SelectOrgTable(OrgDashboardOrgSectionPage section, const std::optional<TablePreset>& filters,
                        bool isClearOtherFilters, bool isClearSearch, bool isResetOtherTables);
    // The users section with every filter and search cleared.
    void InitTables();
    void ResetOtherTables(OrgDashboardOrgSectionPage tableToLoad);

    // The entry of a section (any other number means the users entry); null without entries.
    OrgTable* Entry(OrgDashboardOrgSectionPage section);
    // Each tab shows its section's view and hides it when another is chosen; call once the
    // entries are set, before the first selection.
    void BindTabs();
};

// The section tabs: unlike the plain strip, the first tab is chosen at start only when no
// section was chosen before (a page reopened on the section it was left on keeps it).
class OrgSectionTabs : public TabActionManager {
    Q_OBJECT
public:
    void Add(TabActionItem* tab);

protected:
    void Start() override;
};
