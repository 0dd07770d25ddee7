/*
 * Puts billing on both dashboards. The organisation's settings and billing pages come from two
 * separate functions that share one LastSettings, through which the billing page finds the address
 * fields of the settings form, so the settings page has to be built first for the two to be
 * linked. The trainee's invoices come from a wrapper that answers for the Billing page and
 * forwards other requests to the pages it replaced.
 */
#include "app/AppBillingPages.h"

#include "admin/billing/Billing.h"
#include "admin/billing/BillingView.h"
#include "admin/settings/DataManagerOrgSettingsStore.h"
#include "admin/settings/OrgInfoForm.h"
#include "admin/settings/OrgInfoFormView.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "ui/popups/PopupFrame.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
constexpr int kPopupOrder = 82;

QWidget* PopupLayerOver(QWidget* parent, const QString& name)
{
    Scene* scene = SceneManager::Get().SceneOf(parent);
    QWidget* over = scene && scene->View() ? scene->View() : parent->window();
    return PopupFrame::Layer(over, kPopupOrder, name);
}

// The settings page of the dashboard being built shows the addresses the billing page reads.
struct LastSettings {
    QPointer<OrgInfoForm> form;
};

class TraineeBillingPage : public EndUserPages {
public:
    // With no earlier pages, a plain EndUserPages takes their place, so the forwards below can use
    // _others unchecked.
    explicit TraineeBillingPage(std::shared_ptr<EndUserPages> others)
        : _others(others ? std::move(others) : std::make_shared<EndUserPages>())
    {}
    bool BuildPage(EndUserPage page, QWidget* host, QWidget* popupLayer) override
    {
        if (page != EndUserPage::Billing) return _others->BuildPage(page, host, popupLayer);
        // The last argument tells the two uses of this view apart: true for the trainee's page
        // here, false for the organisation's page below.
        BillingView::Create(host, popupLayer, true);
        return true;
    }
    std::unique_ptr<HomeGraph> BuildProgressGraph(QWidget* host, QWidget* popupLayer) override
    {
        return _others->BuildProgressGraph(host, popupLayer);
    }
    Task SaveProgressReport(ProgressReportRequest request, ProgressReportOutcome* outcome) override
    {
        return _others->SaveProgressReport(std::move(request), outcome);
    }
    void ShowSubAccountPopup(int unassignedAccounts, bool isFirstSetup, QWidget* popupLayer) override
    {
        _others->ShowSubAccountPopup(unassignedAccounts, isFirstSetup, popupLayer);
    }

private:
    std::shared_ptr<EndUserPages> _others;
};
}

void InstallBillingPages()
{
    OrgSettingsStorePort::Install(std::make_shared<DataManagerOrgSettingsStore>());
    // Both functions capture this pointer, which keeps the struct alive after the installation
    // returns. Each new settings page overwrites the form, and the QPointer turns null when that
    // form is deleted.
    auto last = std::make_shared<LastSettings>();
    InstallOrganizationPage(OrganizationPage::Settings, [last](QWidget* parent) {
        // Hidden until its button opens it: the form fills itself each time it shows.
        auto* host = new QWidget(parent);
        host->hide();
        last->form = OrgInfoFormView::Create(host);
        return host;
    });
    InstallOrganizationPage(OrganizationPage::Billing, [last](QWidget* parent) {
        // Hidden until its button opens it, so only an owner who opens it asks for the invoices.
        auto* host = new QWidget(parent);
        host->hide();
        Billing* billing = BillingView::Create(host, PopupLayerOver(parent, QStringLiteral("BillingPopups")), false);
        // A form may still exist from another dashboard, so the scenes are compared before its
        // address fields are used. Without a matching form the billing page is returned with its
        // addresses unset.
        if (last->form && SceneManager::Get().SceneOf(last->form) == SceneManager::Get().SceneOf(parent)) {
            billing->OrgShippingAddress = last->form->view.OrgShippingAddress;
            billing->OrgBillingAddress = last->form->view.OrgBillingAddress;
        }
        return host;
    });
}

void InstallTraineeBillingPage()
{
    // The argument is evaluated before Install runs, so the wrapper holds the pages it replaces; a
    // second call would wrap the first wrapper.
    EndUserPagesPort::Install(std::make_shared<TraineeBillingPage>(EndUserPagesPort::Current()));
}
