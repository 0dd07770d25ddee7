/*
 * Passes the session's probe calls on to a manager held through a QPointer, which Qt clears when
 * the manager is destroyed. Calls that take a continuation run it themselves when there is no
 * manager, so a session waiting on next still moves on. Without a manager the queries answer false
 * or 0, and Init and StartTrial do nothing.
 */
#pragma once
// The session controller's probe port over the scene's VXTAManager; once the scene has gone
// it answers as a session without a probe.
#include "session/probe/VXTAManager.h"
#include "training/controller/SessionPopups.h"

#include <QPointer>

class VXTAProbePort final : public TransferProbe {
public:
    explicit VXTAProbePort(VXTAManager* manager) : _manager(manager) {}

    void Init() override
    {
        if (_manager) _manager->Init();
    }
    void ShowNextUpPopup(std::function<void()> next) override
    {
        // next is moved into the manager's call, so it must not be used here afterwards. The
        // fallback tests it first because calling an empty std::function throws.
        if (_manager) _manager->ShowNextUpPopup(std::move(next));
        else if (next) next();
    }
    void StartTrial() override
    {
        if (_manager) _manager->StartTrial();
    }
    void EndTrialBeforeIdentification(std::function<void()> next) override
    {
        if (_manager) _manager->EndTrialBeforeIdentification(std::move(next));
        else if (next) next();
    }
    void EndTrialAfterIdentification(std::function<void()> next) override
    {
        if (_manager) _manager->EndTrialAfterIdentification(std::move(next));
        else if (next) next();
    }
    bool DelayVXTAAfterID() const override { return _manager && _manager->DelayVXTAAfterID(); }
    bool WasVXTASuccessful() const override { return _manager && _manager->WasVXTASuccessful(); }
    bool IsInVXTAPopup() const override { return _manager && _manager->IsInVXTAPopup(); }
    bool HasVXTA() const override { return _manager && _manager->HasVXTA(); }
    int Score() const override { return _manager ? _manager->Score() : 0; }
    int Total() const override { return _manager ? _manager->Total() : 0; }

private:
    QPointer<VXTAManager> _manager;
};
