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
class MyTrainingPages : public OrganizationPages {
public:
    explicit MyTrainingPages(std::shared_ptr<OrganizationPages> others)
        : _others(others ? std::move(others) : std::make_shared<OrganizationPages>())
    {}
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::MyTraining) return _others->BuildPage(page, parent);
        Scene* scene = SceneManager::Get().SceneOf(parent);
        auto* host = new QWidget(parent);
        _page = MyTrainingScreen::Build(host, scene && scene->View() ? scene->View() : parent->window());
        return host;
    }
    void SelectOrgTable(OrgDashboardOrgSectionPage s, const OrgTableFilters& f, SelectOrgTableOptions o) override
    {
        _others->SelectOrgTable(s, f, o);
    }
    void InitTables(bool isOwner) override { _others->InitTables(isOwner); }
    void InitMyTraining() override
    {
        if (!_page) return _others->InitMyTraining();
        _page->Init();
    }
    void ShowCreateUserPopup() override { _others->ShowCreateUserPopup(); }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override { _others->SetJoinRequests(users); }
    void ChangeProgramSelectionPage(int index) override { _others->ChangeProgramSelectionPage(index); }

private:
    std::shared_ptr<OrganizationPages> _others;
    QPointer<UpdateOrgMyTraining> _page;  // the dashboard on screen's
};
}

void InstallMyTraining()
{
    MyTrainingStorePort::Install(std::make_shared<DataManagerMyTrainingStore>());
    OrganizationPagesPort::Install(std::make_shared<MyTrainingPages>(OrganizationPagesPort::Current()));
}
