/*
 * Fetches the catalogue and hands the caller exactly one CatalogueLoad, in which the reply becomes
 * data, a dropped flag or a problem text.
 */
#include "programs/catalogue/CatalogueLoad.h"

#include "core/net/APIUtils.h"
#include "ui/toasts/ShowToast.h"

Task LoadCatalogue(std::function<void(CatalogueLoad)> done)
{
    ApiResult<GetOrgProgramsResponse> reply =
        co_await APIUtils::Get<GetOrgProgramsResponse>(QStringLiteral("Programs/GetOrgPrograms"), CallOptions().OnStore());
    CatalogueLoad load;
    // Tested first, so that a dropped call is not reported as an unreachable service.
    if (reply.IsDropped()) {
        load.dropped = true;
    } else if (!reply) {
        load.problem = CatalogueUnreachableText;
    } else if (!IsSuccessResult(reply.Value().Result) || !reply.Value().Data) {
        Toasts::Show(NotificationType::ERROR, CatalogueFailText, 8);
        load.problem = CatalogueFailText;
    } else {
        load.data = std::move(reply).Value().Data;
    }
    if (done) done(std::move(load));
}
