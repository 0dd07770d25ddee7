/*
 * Installs the store adapter of the programs page and a builder for it. The builder puts the page
 * in a new host widget and its popups on a layer over the scene view.
 */
#include "app/AppProgramsPage.h"

#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "programs/designer/DataManagerProgramsStore.h"
#include "programs/designer/ProgramCreationView.h"
#include "ui/popups/PopupFrame.h"

#include <QWidget>

#include <memory>

void InstallProgramsPage()
{
    ProgramsStorePort::Install(std::make_shared<DataManagerProgramsStore>());
    InstallOrganizationPage(OrganizationPage::Programs, [](QWidget* parent) {
        // The page's popups cover the whole scene and go with it.
        Scene* scene = SceneManager::Get().SceneOf(parent);
        // Without a scene view the layer covers the parent's window.
        QWidget* over = scene && scene->View() ? scene->View() : parent->window();
        auto* host = new QWidget(parent);
        ProgramCreationView::Create(host, PopupFrame::Layer(over, 80, QStringLiteral("ProgramsPopups")));
        return host;
    });
}
