// Whether the organisation has real statistics yet: the statistics page shows demo data behind
// its blocker until a user with a baseline is reported.
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "records/Envelopes.h"

Task PopulateOrganizationDashboard::CountUsersWithBaseline()
{
    const ApiResult<GenericIntResponse> reply = co_await APIUtils::Get<GenericIntResponse>(
        QStringLiteral("Stats/GetTotalUsersWithBaselineInOrg"), CallOptions().OnStore());
    // A failed call or another answer leaves the demo data on.
    if (!reply || !reply.Value().IsSuccess()) co_return;
    const int count = reply.Value().Data;
    _useFakeStatsData = count <= 0;
    if (count > 0) TourTriggersPort::Get().TriggerEvent(EventSequence(SequenceTrigger::EnableStatsPage));
}
