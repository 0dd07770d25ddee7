#pragma once
// What the add, import and edit popups read of the session's data store: the organisation
// record, the signed-in administrator, the environment and the template host. app/ installs
// the adapter over the running store (DataManagerMemberPopupsStore); the defaults describe
// no store at all.
#include "engine/core/Port.h"
#include "records/OrgRecords.h"
#include "records/UserInfo.h"

#include <QString>

#include <optional>

class MemberPopupsStore {
public:
    virtual ~MemberPopupsStore() = default;
    virtual std::optional<OrgInfoData> Organization() const { return std::nullopt; }
    virtual UserInfo SignedInUser() const { return {}; }
    virtual QString Role() const { return {}; }
    virtual bool IsOffline() const { return false; }
    // Where the import templates live ("/UploadTemplates/..." follows), without a final "/".
    virtual QString TemplateHost() const { return {}; }
};

using MemberPopupsStorePort = Port<MemberPopupsStore>;
