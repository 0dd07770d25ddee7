/*
 * Adapter that lets the popups read organization, user, role and offline mode through one
 * interface, holding no state itself.
 */
#pragma once
// MemberPopupsStore over the running DataManager.
#include "admin/popups/MemberPopupsStore.h"

class DataManagerMemberPopupsStore : public MemberPopupsStore {
public:
    std::optional<OrgInfoData> Organization() const override;
    UserInfo SignedInUser() const override;
    QString Role() const override;
    bool IsOffline() const override;
    QString TemplateHost() const override;
};
