/*
 * Overrides each read and each write of MyTrainingStore, whose defaults answer with no store and
 * drop what they are given, so the page reaches DataManager through the port alone.
 */
#pragma once
// The own-training page's view of the running data store.
#include "admin/training/MyTrainingStore.h"

class DataManagerMyTrainingStore : public MyTrainingStore {
public:
    bool HasStore() const override;
    QString UserId() const override;
    std::optional<UserInfo> User() const override;
    std::optional<OrgInfoData> Organization() const override;
    std::optional<UserProgramInfo> UserPrograms() const override;
    void SetGroupId(const QString& groupId) override;
    void SetCurrentProgram(const QString& position) override;
    void KeepUserPrograms(const UserProgramInfo& programs) override;
    void ClearNextSessionInfo() override;
};
