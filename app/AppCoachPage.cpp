/*
 * Installs the coach store and registers a function that builds the coach screen in a new host
 * widget whenever it is called.
 */
#include "app/AppCoachPage.h"

#include "admin/coach/CoachScreen.h"
#include "admin/coach/DataManagerCoachStore.h"
#include "dashboards/OrganizationPages.h"

#include <QWidget>

void InstallCoachPage()
{
    CoachStorePort::Install(std::make_shared<DataManagerCoachStore>());
    InstallOrganizationPage(OrganizationPage::Coach, [](QWidget* parent) {
        auto* host = new QWidget(parent);
        CoachScreen::Build(host);
        return host;
    });
}
