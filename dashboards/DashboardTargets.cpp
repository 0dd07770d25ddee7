/*
 * Puts the tours' highlight targets on dashboard controls and attaches to most of them the
 * auto-completion that ends the highlight. The controls must already exist, so these functions run
 * after the pages are built.
 */
#include "dashboards/DashboardTargets.h"

#include "core/tours/AutoCompleteSequence.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"

#include <QWidget>

void DashboardTargets::PlaceTrainee(const EndUserDashboardView& view)
{
    AutoCompleteSequence::On<AutoCompleteGetStarted>(
        OnboardingHighlightTarget::Place(view.startSessionButton, QString::fromLatin1(Start)));
    AutoCompleteSequence::On<AutoCompleteOpenTraining>(
        OnboardingHighlightTarget::Place(view.openTrainingButton, QString::fromLatin1(OpenTraining)));
    AutoCompleteSequence::On<AutoCompleteInitialBaseline>(
        OnboardingHighlightTarget::Place(view.completedTile, QString::fromLatin1(InitialBaseline)));
}

void DashboardTargets::PlaceOrganisation(const OrganizationDashboardView& view)
{
    AutoCompleteSequence::On<AutoCompleteOrgPage>(
        OnboardingHighlightTarget::Place(view.membersTile, QString::fromLatin1(OrgPage)));
    // The statistics page comes from another folder, when one installs it.
    auto* tab = view.pageTabs ? view.pageTabs->findChild<QWidget*>(QString::fromLatin1(StatsTabName)) : nullptr;
    // Direct children only, so a widget of the same name nested deeper inside another page is not
    // taken for the statistics page.
    auto* page = view.pagesHost ? view.pagesHost->findChild<QWidget*>(QString::fromLatin1(StatsPageName),
                                                                      Qt::FindDirectChildrenOnly)
                                : nullptr;
    // The target sits on the tab while its completion depends on the page, so with either one
    // absent neither is set up.
    if (!tab || !page) return;
    AutoCompleteSequence::OnPage<AutoCompleteAdminStats>(
        OnboardingHighlightTarget::Place(tab, QString::fromLatin1(AdminStats)), page);
}

// Places a target without attaching an auto-completion; a null page is ignored.
void DashboardTargets::PlaceIndividualStats(QWidget* page)
{
    if (!page) return;
    QWidget* control = page->findChild<QWidget*>(QString::fromLatin1(IndividualStatsControlName));
    OnboardingHighlightTarget::Place(control ? control : page, QString::fromLatin1(IndividualStats));
}
