#pragma once
// The coach page's view of the running data store.
#include "admin/coach/CoachStore.h"

class DataManagerCoachStore : public CoachStore {
public:
    std::optional<UserInfo> User() const override;
    void KeepBusinessSiteAddress(const QString& address) override;
    QString PartnerReferralDomain() const override;
    void PAPSignOn(std::function<void()> ended) override;
};
