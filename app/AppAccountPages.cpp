/*
 * Puts the own-account pages on both dashboards. For the trainee, AccountEndUserPages wraps the
 * pages that were current at installation: it answers for the profile, the family page and the
 * invitation popup and forwards the rest, so wrappers installed one after another form a chain.
 * For the organisation, a function registered for the Profile page builds the same profile view in
 * a new host widget.
 */
#include "app/AppAccountPages.h"

#include "admin/account/DataManagerAccountStore.h"
#include "admin/account/PopupSubAccounts.h"
#include "admin/account/SubAccountPageView.h"
#include "ui/popups/PopupConfirm.h"
#include "admin/account/UpdateUserInfoView.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/AccountTheme.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
class AccountEndUserPages : public EndUserPages {
public:
    // A null argument is replaced by a plain EndUserPages, so _others is set from the start and
    // the forwarding methods need no check.
    explicit AccountEndUserPages(std::shared_ptr<EndUserPages> others)
        : _others(others ? std::move(others) : std::make_shared<EndUserPages>())
    {}
    bool BuildPage(EndUserPage page, QWidget* host, QWidget* popupLayer) override
    {
        switch (page) {
        case EndUserPage::Profile: UpdateUserInfoView::Create(host, popupLayer); return true;
        case EndUserPage::Family: SubAccountPageView::Create(host); return true;
        default: return _others->BuildPage(page, host, popupLayer);
        }
    }
    std::unique_ptr<HomeGraph> BuildProgressGraph(QWidget* host, QWidget* popupLayer) override
    {
        return _others->BuildProgressGraph(host, popupLayer);
    }
    Task SaveProgressReport(ProgressReportRequest request, ProgressReportOutcome* outcome) override
    {
        return _others->SaveProgressReport(std::move(request), outcome);
    }
    // Built on first use in the asking dashboard's popup layer, and gone with it.
    void ShowSubAccountPopup(int unassignedAccounts, bool isFirstSetup, QWidget* popupLayer) override
    {
        if (!popupLayer) return _others->ShowSubAccountPopup(unassignedAccounts, isFirstSetup, popupLayer);
        // Built again when the popup has been destroyed or a different dashboard's layer asks.
        // _layer is a QPointer, so it turns null with its widget, and a new layer at the same
        // address is not taken for the old one.
        if (!_popup || _layer != popupLayer) {
            _layer = popupLayer;
            QWidget* layer = PopupFrame::Layer(popupLayer, AccountTheme::PopupOrder, QStringLiteral("FamilyPopups"));
            _popup = PopupSubAccountsView::Create(layer);
            _popup->_popupConfirm = PopupConfirmView::Create(layer, QStringLiteral("FamilyPopupsConfirm"));
        }
        _popup->ShowPopup(unassignedAccounts, isFirstSetup);
    }

private:
    std::shared_ptr<EndUserPages> _others;
    QPointer<PopupSubAccounts> _popup;
    QPointer<QWidget> _layer;
};
}

void InstallAccountPages()
{
    AccountStorePort::Install(std::make_shared<DataManagerAccountStore>());
    // Current() is evaluated before Install replaces it, which is how the wrapper gets hold of the
    // earlier pages.
    EndUserPagesPort::Install(std::make_shared<AccountEndUserPages>(EndUserPagesPort::Current()));
    InstallOrganizationPage(OrganizationPage::Profile, [](QWidget* parent) {
        auto* host = new QWidget(parent);
        Scene* scene = SceneManager::Get().SceneOf(parent);
        // Popups go over the scene's view; a parent outside a scene, or a scene without a view,
        // falls back to the top-level window.
        QWidget* view = scene && scene->View() ? scene->View() : parent->window();
        UpdateUserInfoView::Create(host, view);
        return host;
    });
}
