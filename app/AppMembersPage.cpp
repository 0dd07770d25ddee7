/*
 * Puts the administration page in front of the organisation pages installed before. Building that
 * page stores a pointer to it, and the table requests use this pointer; other pages, and table
 * requests without a live page, are forwarded.
 */
#include "app/AppMembersPage.h"

#include "admin/members/MembersPage.h"
#include "admin/popups/MemberPopupsOnPage.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
class MembersPages : public ForwardingOrganizationPages {
public:
    using ForwardingOrganizationPages::ForwardingOrganizationPages;
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::Administration) return _others->BuildPage(page, parent);
        Scene* scene = SceneManager::Get().SceneOf(parent);
        auto* host = new QWidget(parent);
        // Without a scene view, the parent's top-level window stands in for it.
        _page = MembersPage::Build(host, scene && scene->View() ? scene->View() : parent->window());
        MemberPopupsOnPage::Attach(_page);
        return host;
    }
    void SelectOrgTable(OrgDashboardOrgSectionPage section, const OrgTableFilters& filters,
                        SelectOrgTableOptions options) override
    {
        if (!_page) return _others->SelectOrgTable(section, filters, options);
        // An empty filter list goes on as nullopt, not as a preset with nothing in it.
        _page->SelectOrgTable(section, filters.empty() ? std::nullopt : std::optional<TablePreset>(filters),
                              options.isClearOtherFilters, options.isClearSearch, options.isResetOtherTables);
    }
    void InitTables(bool isOwner) override
    {
        if (!_page) return _others->InitTables(isOwner);
        _page->InitTables(isOwner);
    }

private:
    // Null until the page is first built and again once Qt destroys it.
    QPointer<MembersPage> _page;  // the dashboard on screen's
};
}

void InstallMembersPage()
{
    OrganizationPagesPort::Install(std::make_shared<MembersPages>(OrganizationPagesPort::Current()));
}
