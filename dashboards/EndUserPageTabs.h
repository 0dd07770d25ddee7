#pragma once
// The trainee dashboard's pages as a page switch that other features can be handed: page 1
// is the home and page 5 the individual statistics, as the dashboard's pages are numbered
// (TabSelector::SwitchPage(EnduserDashboardPage)). Showing a page opens it in place of the
// home through the dashboard, which keeps CurrentTab and the shown page in TabPages.
#include "ui/tabs/TabSelector.h"

class PopulateEndUserDashboard;

class EndUserPageTabs : public TabSelector {
public:
    static constexpr int HomeTab = 1;
    static constexpr int IndividualStatsTab = 5;
    static constexpr int OtherPage = -1;  // a page no other feature asks for

    QPointer<PopulateEndUserDashboard> dashboard;

    void ShowTab(QWidget* tab, int tabID) override;
    void HideTab(QWidget*, int) override {}
    // What the dashboard shows now, for the switch to know.
    void Shown(int tab, QWidget* page);

protected:
    void Start() override {}
};
