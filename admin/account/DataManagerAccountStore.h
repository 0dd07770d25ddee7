#pragma once
// The own-account pages' store over the running DataManager.
#include "admin/account/AccountStore.h"

class DataManagerAccountStore : public AccountStore {
public:
    std::optional<UserInfo> Profile() const override;
    void ChangeProfile(const std::function<void(UserInfo&)>& change) override;
    bool IsOffline() const override;
    void RunTask(Task task) override;
};
