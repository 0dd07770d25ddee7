#pragma once
// The kept session's port onto DataManager: each call asks for the running store.
#include "training/localstore/KeptSessionStore.h"

class DataManagerKeptSessionStore final : public KeptSessionStore {
public:
    QString SignedInUserId() const override;
    bool RunTask(Task task) override;
};
