/*
 * Ties each tab to the view it shows and opens a section with a filter preset applied.
 * SelectOrgTable works on the section's filter panels first and chooses the tab last, so the view
 * appears with its filters already set. It and ResetOtherTables call each other: the inner calls
 * pass false for the reset flag, which ends the recursion and leaves the chosen tab alone.
 */
#include "admin/members/OrgTableSelector.h"

#include <algorithm>

void OrgTableSelector::BindTabs()
{
    for (OrgTable& entry : OrgTables) {
        if (!entry.TabItem) continue;
        // The handlers keep their own guarded pointer to the view, not a reference to the entry,
        // so they survive changes to OrgTables and a view destroyed before its tab.
        QPointer<QWidget> view = entry.View;
        entry.TabItem->OnSelectEvent = [view] {
            if (view) view->setVisible(true);
        };
        entry.TabItem->OnDeselectEvent = [view] {
            if (view) view->setVisible(false);
        };
    }
}

OrgTableSelector::OrgTable* OrgTableSelector::Entry(OrgDashboardOrgSectionPage section)
{
    if (OrgTables.empty()) return nullptr;
    const int index = int(section);
    // With three entries, section 3 or -1 falls back to entry 0.
    return &OrgTables[std::size_t(index >= 0 && index < int(OrgTables.size()) ? index : 0)];
}

void OrgTableSelector::SelectOrgTable(OrgDashboardOrgSectionPage section, const std::optional<TablePreset>& filters,
                                      bool isClearOtherFilters, bool isClearSearch, bool isResetOtherTables)
{
    if (isResetOtherTables) ResetOtherTables(section);
    OrgTable* entry = Entry(section);
    if (!entry) return;
    const auto panelOf = [entry](const QString& key) -> TableFilter* {
        for (const QPointer<TableFilter>& panel : entry->Filters)
            if (panel && panel->FilterName == key) return panel;
        return nullptr;
    };
    if (filters) {
        for (const auto& [key, values] : *filters) {
            TableFilter* panel = panelOf(key);
            if (!panel) continue;  // no such filter in this section
            panel->SelectNone();
            for (const QString& value : values) panel->ToggleFilter(value, true, false);
            panel->ApplyFilters(true);
            panel->RechecksToggles();
        }
        if (isClearOtherFilters)
            for (const QPointer<TableFilter>& panel : entry->Filters) {
                // A key listed with no values still counts as preset, so its panel stays as the
                // loop above left it.
                const bool preset = std::any_of(filters->begin(), filters->end(),
                                                [&](const auto& f) { return panel && f.first == panel->FilterName; });
                if (panel && !preset) panel->ClearFilter();
            }
    } else if (isClearOtherFilters) {
        for (const QPointer<TableFilter>& panel : entry->Filters)
            if (panel) panel->ClearFilter();
    }
    if (isClearSearch && entry->Table) entry->Table->ClearInternalSearch();
    // The index comes from the entry actually used, so a section that fell back to the first entry
    // chooses tab 0.
    if (isResetOtherTables && TabSelector) TabSelector->SetSelectedIndex(int(entry - OrgTables.data()));
}

void OrgTableSelector::InitTables() { SelectOrgTable(OrgDashboardOrgSectionPage::Enduser, std::nullopt, true, true, true); }

void OrgTableSelector::ResetOtherTables(OrgDashboardOrgSectionPage tableToLoad)
{
    for (OrgDashboardOrgSectionPage section :
         {OrgDashboardOrgSectionPage::Enduser, OrgDashboardOrgSectionPage::Group, OrgDashboardOrgSectionPage::Trainer}) {
        // A section without an entry must be skipped here: Entry would turn it into the first one
        // and clear that table, perhaps the very one being loaded.
        if (section == tableToLoad || int(section) >= int(OrgTables.size())) continue;
        SelectOrgTable(section, std::nullopt, true, true, false);
    }
}

void OrgSectionTabs::Add(TabActionItem* tab)
{
    tab->TabActionManager = this;
    // Taken before the tab is appended, so the first tab gets 0 and Index matches its place in
    // Tabs.
    tab->Index = int(Tabs.size());
    Tabs.emplace_back(tab);
}

void OrgSectionTabs::Start()
{
    if (GetSelectedIndex() < 0) SetSelectedIndex(0);
    ApplyStylings();
}
