#include "dashboards/DashboardTargets.h"

#include "core/tours/AutoCompleteSequence.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"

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
}
