/*
 * Puts the own-training page in front of the organisation pages installed before, and installs its
 * store adapter. Building the page keeps a pointer that the later initialisation call uses.
 */
#include "app/AppMyTraining.h"

#include "admin/training/DataManagerMyTrainingStore.h"
#include "admin/training/MyTrainingScreen.h"
#include "admin/training/UpdateOrgMyTraining.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
class MyTrainingPages : public ForwardingOrganizationPages {
public:
    using ForwardingOrganizationPages::ForwardingOrganizationPages;
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::MyTraining) return _others->BuildPage(page, parent);
        Scene* scene = SceneManager::Get().SceneOf(parent);
        auto* host = new QWidget(parent);
        _page = MyTrainingScreen::Build(host, scene && scene->View() ? scene->View() : parent->window());
        return host;
    }
    void InitMyTraining() override
    {
        // Before the page is built, or after it is destroyed, the call goes on to the pages
        // behind.
        if (!_page) return _others->InitMyTraining();
        _page->Init();
    }

private:
    QPointer<UpdateOrgMyTraining> _page;  // the dashboard on screen's
};
}

void InstallMyTraining()
{
    MyTrainingStorePort::Install(std::make_shared<DataManagerMyTrainingStore>());
    // Current() is evaluated before Install runs, so the new object forwards to the earlier pages
    // and not to itself.
    OrganizationPagesPort::Install(std::make_shared<MyTrainingPages>(OrganizationPagesPort::Current()));
}
