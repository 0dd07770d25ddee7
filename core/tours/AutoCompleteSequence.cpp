/*
 * Checks at each enabling whether a highlight has served its purpose and, once it has, switches
 * its target off and passes the target's id to the tour triggers. OnEnable asks the virtual
 * IsFulfilled, and the subclasses here differ only in that test, which reads the data store or the
 * organisation dashboard. Data that has not arrived counts as unfulfilled in them, so the question
 * is asked again at the next enabling.
 */
#include "core/tours/AutoCompleteSequence.h"

#include "core/data/DataManager.h"
#include "core/data/IOrganizationDashboard.h"
#include "core/tours/TourTriggers.h"

namespace {
std::size_t PastSessions()
{
    const DataManager* data = DataManager::Instance();
    return data && data->SessionsData ? data->SessionsData->Sessions.size() : 0;
}
}

void AutoCompleteSequence::OnEnable()
{
    if (!_hasBeenCompleted && IsFulfilled()) AutoComplete();
}

void AutoCompleteSequence::AutoComplete()
{
    if (_hasBeenCompleted) return;
    // Set before the calls below, so a call that comes back here through them stops at the guard.
    _hasBeenCompleted = true;
    DisableHighlightTarget();
    if (HighlightTarget) TourTriggersPort::Get().AutoCompleteHighlightSequence(HighlightTarget->Id);
}

void AutoCompleteSequence::DisableHighlightTarget()
{
    if (HighlightTarget) HighlightTarget->SetActive(false);
}

bool AutoCompleteAdminStats::IsFulfilled() const
{
    const IOrganizationDashboard* dashboard = OrganizationDashboardPort::Current();
    return dashboard && !dashboard->UseFakeStatsData();
}

bool AutoCompleteGetStarted::IsFulfilled() const { return PastSessions() >= 1; }

bool AutoCompleteInitialBaseline::IsFulfilled() const { return PastSessions() >= 5; }

bool AutoCompleteOpenTraining::IsFulfilled() const
{
    const DataManager* data = DataManager::Instance();
    // A baseline of exactly 0 is taken as none yet.
    return data && data->AllUserStats && data->AllUserStats->Data && data->AllUserStats->Data->fInitialBaseline != 0;
}

bool AutoCompleteOrgPage::IsFulfilled() const
{
    const DataManager* data = DataManager::Instance();
    return data && data->OrganizationInfo && data->OrganizationInfo->OrgDetails &&
           data->OrganizationInfo->OrgDetails->NumUsers >= 1;
}
