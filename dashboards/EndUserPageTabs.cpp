/*
 * Translates between numbered pages and the dashboard: ShowTab acts on 1 and 5 and ignores the
 * rest.
 */
#include "dashboards/EndUserPageTabs.h"

#include "dashboards/PopulateEndUserDashboard.h"

void EndUserPageTabs::ShowTab(QWidget*, int tabID)
{
    if (!dashboard) return;
    if (tabID == IndividualStatsTab) dashboard->OpenPage(EndUserPage::IndividualStats);
    else if (tabID == HomeTab) dashboard->ShowHome();
}

void EndUserPageTabs::Shown(int tab, QWidget* page)
{
    CurrentTab = tab;
    if (TabPages.size() <= std::size_t(IndividualStatsTab)) TabPages.resize(std::size_t(IndividualStatsTab) + 1);
    // At most one slot stays set; OtherPage (-1) fails the range check below and leaves all null.
    for (QPointer<QWidget>& p : TabPages) p = nullptr;
    if (tab >= 0 && tab < int(TabPages.size())) TabPages[std::size_t(tab)] = page;
}
