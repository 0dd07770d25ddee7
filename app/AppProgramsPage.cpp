#include "app/AppProgramsPage.h"

#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "programs/designer/DataManagerProgramsStore.h"
#include "programs/designer/ProgramCreationView.h"
#include "ui/popups/PopupFrame.h"

#include <QWidget>

#include <memory>

namespace {
class ProgramsPage : public OrganizationPages {
public:
    explicit ProgramsPage(std::shared_ptr<OrganizationPages> others) : _others(std::move(others)) {}

    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::Programs) return _others ? _others->BuildPage(page, parent) : nullptr;
        // The page's popups cover the whole scene and go with it.
        Scene* scene = SceneManager::Get().SceneOf(parent);
        QWidget* over = scene && scene->View() ? scene->View() : parent->window();
        auto* host = new QWidget(parent);
        ProgramCreationView::Create(host, PopupFrame::Layer(over, 80, QStringLiteral("ProgramsPopups")));
        return host;
    }

private:
    std::shared_ptr<OrganizationPages> _others;
};
}

void InstallProgramsPage()
{
    ProgramsStorePort::Install(std::make_shared<DataManagerProgramsStore>());
    OrganizationPagesPort::Install(std::make_shared<ProgramsPage>(OrganizationPagesPort::Current()));
}
