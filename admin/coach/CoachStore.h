#pragma once
// What the coach page reads from and asks of the session's data store: the signed-in user's
// record (organisation id, referral link, saved business-site address), the partner's referral
// domain from the configuration, and the referral portal's sign-on. DataManagerCoachStore
// connects it to DataManager and app/ installs it; the defaults describe no store.
#include "engine/core/Port.h"
#include "records/UserInfo.h"

#include <QString>

#include <functional>
#include <optional>

class CoachStore {
public:
    virtual ~CoachStore() = default;
    virtual std::optional<UserInfo> User() const { return std::nullopt; }
    // Keeps the address in the cached user record for this sign-in.
    virtual void KeepBusinessSiteAddress(const QString&) {}
    virtual QString PartnerReferralDomain() const { return {}; }
    // Signs on to the referral portal and opens it; `ended` runs however the call ends.
    virtual void PAPSignOn(std::function<void()> ended)
    {
        if (ended) ended();
    }
};

using CoachStorePort = Port<CoachStore>;
