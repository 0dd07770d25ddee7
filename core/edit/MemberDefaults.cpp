/*
 * Picks a member's exercise values by falling through a chain of sources and stopping at the first
 * usable one. The pickers depend only on their arguments; the data store is read in
 * CachedOrganization alone, whose result can be passed to them.
 */
#include "core/edit/MemberDefaults.h"

#include "core/data/DataManager.h"

int MemberDefaults::Target(int exerciseTargets, const std::optional<OrgInfoDetails>& org)
{
    // Zero and negative numbers count as unset: 0 here with an organisation default of 4 gives 4,
    // and 0 in both gives 2.
    if (exerciseTargets > 0) return exerciseTargets;
    if (org && org->DefaultTarget > 0) return org->DefaultTarget;
    return FallbackTarget;
}

int MemberDefaults::TrialDuration(int exerciseDuration, const std::optional<OrgInfoDetails>& org)
{
    if (exerciseDuration > 0) return exerciseDuration;
    if (org && org->DefaultTrialDuration > 0) return org->DefaultTrialDuration;
    return FallbackTrialDuration;
}

float MemberDefaults::Threshold(const std::optional<OrgInfoDetails>& org)
{
    // Written so that NaN fails the test and falls back.
    if (org && org->DefaultThreshold >= MinThreshold && org->DefaultThreshold <= MaxThreshold)
        return org->DefaultThreshold;
    return FallbackThreshold;
}

std::optional<OrgInfoDetails> MemberDefaults::CachedOrganization()
{
    DataManager* store = DataManager::Instance();
    if (!store || !store->OrganizationInfo) return std::nullopt;
    return store->OrganizationInfo->OrgDetails;
}
