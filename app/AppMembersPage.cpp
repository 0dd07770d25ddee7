#include "app/AppMembersPage.h"

#include "admin/members/MembersPage.h"
#include "admin/popups/MemberPopupsOnPage.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
class MembersPages : public OrganizationPages {
public:
    explicit MembersPages(std::shared_ptr<OrganizationPages> others)
        : _others(others ? std::move(others) : std::make_shared<OrganizationPages>())
    {}
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::Administration) return _others->BuildPage(page, parent);
        Scene* scene = SceneManager::Get().SceneOf(parent);
        auto* host = new QWidget(parent);
        _page = MembersPage::Build(host, scene && scene->View() ? scene->View() : parent->window());
        MemberPopupsOnPage::Attach(_page);
        return host;
    }
    void SelectOrgTable(OrgDashboardOrgSectionPage section, const OrgTableFilters& filters,
                        SelectOrgTableOptions options) override
    {
        if (!_page) return _others->SelectOrgTable(section, filters, options);
        _page->SelectOrgTable(section, filters.empty() ? std::nullopt : std::optional<TablePreset>(filters),
                              options.isClearOtherFilters, options.isClearSearch, options.isResetOtherTables);
    }
    void InitTables(bool isOwner) override
    {
        if (!_page) return _others->InitTables(isOwner);
        _page->InitTables(isOwner);
    }
    void InitMyTraining() override { _others->InitMyTraining(); }
    void ShowCreateUserPopup() override { _others->ShowCreateUserPopup(); }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override { _others->SetJoinRequests(users); }
    void ChangeProgramSelectionPage(int index) override { _others->ChangeProgramSelectionPage(index); }

private:
    std::shared_ptr<OrganizationPages> _others;
    QPointer<MembersPage> _page;  // the dashboard on screen's
};
}

void InstallMembersPage()
{
    OrganizationPagesPort::Install(std::make_shared<MembersPages>(OrganizationPagesPort::Current()));
}
