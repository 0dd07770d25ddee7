#pragma once
// The join-requests popup's view of the running data store.
#include "admin/requests/JoinRequestsStore.h"

class DataManagerJoinRequestsStore : public JoinRequestsStore {
public:
    std::optional<int> AddMembers(int count) override;
};
