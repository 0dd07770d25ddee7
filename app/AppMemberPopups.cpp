#include "app/AppMemberPopups.h"

#include "admin/popups/DataManagerMemberPopupsStore.h"
#include "admin/popups/MemberPopupsOnPage.h"
#include "admin/popups/PopupCreateUser.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"

#include <QPointer>

#include <memory>

namespace {
class MemberPopupPages : public OrganizationPages {
public:
    explicit MemberPopupPages(std::shared_ptr<OrganizationPages> others)
        : _others(others ? std::move(others) : std::make_shared<OrganizationPages>())
    {}
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override { return _others->BuildPage(page, parent); }
    void SelectOrgTable(OrgDashboardOrgSectionPage s, const OrgTableFilters& f, SelectOrgTableOptions o) override
    {
        _others->SelectOrgTable(s, f, o);
    }
    void InitTables(bool isOwner) override { _others->InitTables(isOwner); }
    void InitMyTraining() override { _others->InitMyTraining(); }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override { _others->SetJoinRequests(users); }
    void ChangeProgramSelectionPage(int index) override { _others->ChangeProgramSelectionPage(index); }

    // Built on first use over the scene that asks, and with it gone when the scene goes.
    void ShowCreateUserPopup() override
    {
        Scene* scene = SceneManager::Get().ActiveScene();
        if (!scene || !scene->View()) return _others->ShowCreateUserPopup();
        if (!_popup || SceneManager::Get().SceneOf(_popup->PopupWidget()) != scene) {
            QWidget* layer = PopupFrame::Layer(scene->View(), 85, QStringLiteral("MemberPopups"));
            _popup = PopupCreateUserView::Create(layer);
            _popup->Confirm = PopupConfirmView::Create(layer, QStringLiteral("MemberPopupsConfirm"));
            _popup->RefetchTables = MemberPopupsOnPage::Refetch();
        }
        _popup->ShowPopup();
    }

private:
    std::shared_ptr<OrganizationPages> _others;
    QPointer<PopupCreateUser> _popup;
};
}

void InstallMemberPopups()
{
    MemberPopupsStorePort::Install(std::make_shared<DataManagerMemberPopupsStore>());
    OrganizationPagesPort::Install(std::make_shared<MemberPopupPages>(OrganizationPagesPort::Current()));
}
