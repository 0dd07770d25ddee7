/*
 * Adds the join requests control to the organisation home. JoinRequestsPages builds the button and
 * its popup together when the home asks for the control, links the popup to the badge and the
 * click, and later passes it the users to list. It is installed around the pages that were current
 * before.
 */
#include "app/AppJoinRequests.h"

#include "admin/requests/DataManagerJoinRequestsStore.h"
#include "admin/requests/JoinRequestsButton.h"
#include "admin/requests/PopupB2B2CRequest.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "ui/popups/PopupFrame.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
constexpr int kPopupOrder = 84;

class JoinRequestsPages : public ForwardingOrganizationPages {
public:
    using ForwardingOrganizationPages::ForwardingOrganizationPages;

    // The control and its popup are made together, over the scene that builds the home.
    QWidget* BuildJoinRequestsButton(QWidget* parent) override
    {
        Scene* scene = SceneManager::Get().SceneOf(parent);
        QWidget* over = scene && scene->View() ? scene->View() : parent->window();
        const JoinRequestsButton control = JoinRequestsButton::Build(parent);
        _popup = PopupB2B2CRequestView::Create(PopupFrame::Layer(over, kPopupOrder, QStringLiteral("JoinRequestsPopups")));
        _popup->_alert = control.badge;
        // The listener captures its own pointer and not the member, so a button keeps opening the
        // popup made with it after _popup has moved on to a newer dashboard's.
        QPointer<PopupB2B2CRequest> popup = _popup;
        control.button->onClick.AddListener(popup.data(), [popup] {
            if (popup) popup->ShowPopup();
        });
        return control.root;
    }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override
    {
        // Before a control is built, or after its popup is destroyed, the users go to the earlier
        // pages.
        if (!_popup) return _others->SetJoinRequests(users);
        _popup->SetUsers(users);
    }

private:
    QPointer<PopupB2B2CRequest> _popup;  // the dashboard on screen's
};
}

void InstallJoinRequests()
{
    JoinRequestsStorePort::Install(std::make_shared<DataManagerJoinRequestsStore>());
    OrganizationPagesPort::Install(std::make_shared<JoinRequestsPages>(OrganizationPagesPort::Current()));
}
