#pragma once
// A clean engine with one object whose component owns the tasks a test starts, and a log the
// tasks write to.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QStringList>

class TaskOwner : public Behaviour {};

class OwnerFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        object = new EngineObject("Owner", CurrentScene().Root());
        owner = Engine::AddComponent<TaskOwner>(object);
    }
    EngineObject* object = nullptr;
    TaskOwner* owner = nullptr;
    QStringList log;
};
