/*
 * Answers the create-user request in front of the organisation pages already installed, and
 * installs the store adapter of the member popups. The popup is built over the active scene when
 * first asked for and shown again while that scene stays active.
 */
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
class MemberPopupPages : public ForwardingOrganizationPages {
public:
    using ForwardingOrganizationPages::ForwardingOrganizationPages;

    // Built on first use over the scene that asks, and with it gone when the scene goes.
    void ShowCreateUserPopup() override
    {
        Scene* scene = SceneManager::Get().ActiveScene();
        if (!scene || !scene->View()) return _others->ShowCreateUserPopup();
        // A popup that belongs to another scene is not reused; a new layer, popup and confirmation
        // are built over the active one.
        if (!_popup || SceneManager::Get().SceneOf(_popup->PopupWidget()) != scene) {
            QWidget* layer = PopupFrame::Layer(scene->View(), 85, QStringLiteral("MemberPopups"));
            _popup = PopupCreateUserView::Create(layer);
            _popup->Confirm = PopupConfirmView::Create(layer, QStringLiteral("MemberPopupsConfirm"));
            _popup->RefetchTables = MemberPopupsOnPage::Refetch();
        }
        _popup->ShowPopup();
    }

private:
    // Turns null when Qt destroys the popup, so the next request builds a new one.
    QPointer<PopupCreateUser> _popup;
};
}

void InstallMemberPopups()
{
    MemberPopupsStorePort::Install(std::make_shared<DataManagerMemberPopupsStore>());
    OrganizationPagesPort::Install(std::make_shared<MemberPopupPages>(OrganizationPagesPort::Current()));
}
