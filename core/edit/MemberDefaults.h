#pragma once
// The exercise values that new and edited members get when the form leaves them open: the
// form's value when set, else the organisation's default, else a fixed fallback.
#include "records/OrgRecords.h"

#include <optional>

class MemberDefaults {
public:
    static constexpr int FallbackTarget = 2;
    static constexpr int FallbackTrialDuration = 6;
    static constexpr float FallbackThreshold = 1.0f;
    static constexpr float MinThreshold = 0.5f;
    static constexpr float MaxThreshold = 5.0f;

    // `org` is the cached organisation's settings; none counts as all defaults unset.
    static int Target(int exerciseTargets, const std::optional<OrgInfoDetails>& org);
    static int TrialDuration(int exerciseDuration, const std::optional<OrgInfoDetails>& org);
    // The organisation's threshold when it lies in [0.5, 5.0], else 1.0 (also for NaN).
    static float Threshold(const std::optional<OrgInfoDetails>& org);
    // The settings of the data store's organisation record, when one is loaded.
    static std::optional<OrgInfoDetails> CachedOrganization();
};
