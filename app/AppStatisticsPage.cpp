/*
 * Registers a builder that puts the statistics view in a new host widget under the given parent.
 */
#include "app/AppStatisticsPage.h"

#include "dashboards/OrganizationPages.h"
#include "stats/StatsPageView.h"

#include <QWidget>

void InstallStatisticsPage()
{
    InstallOrganizationPage(OrganizationPage::Statistics, [](QWidget* parent) {
        auto* host = new QWidget(parent);
        StatsPageView::Create(host);
        return host;
    });
}
