#pragma once
// What the own-training page reads from and writes to the session's data store: the signed-in
// user's record (group, current program), the organisation's groups and programs, the cached
// program queue, and the next session that a changed queue makes stale.
// DataManagerMyTrainingStore connects it to DataManager and app/ installs it; the defaults
// describe no store.
#include "engine/core/Port.h"
#include "records/OrgRecords.h"
#include "records/UserInfo.h"
#include "records/UserPrograms.h"

#include <QString>

#include <optional>

class MyTrainingStore {
public:
    virtual ~MyTrainingStore() = default;
    virtual bool HasStore() const { return false; }
    virtual QString UserId() const { return {}; }
    virtual std::optional<UserInfo> User() const { return std::nullopt; }
    virtual std::optional<OrgInfoData> Organization() const { return std::nullopt; }
    virtual std::optional<UserProgramInfo> UserPrograms() const { return std::nullopt; }

    virtual void SetGroupId(const QString&) {}
    virtual void SetCurrentProgram(const QString& /*iCurVXp*/) {}
    virtual void KeepUserPrograms(const UserProgramInfo&) {}
    virtual void ClearNextSessionInfo() {}
};

using MyTrainingStorePort = Port<MyTrainingStore>;
