#pragma once
// The popups and the probe that the controller waits on. Each step that takes next calls it
// exactly once, at once when nothing is due.
#include <functional>

class TransferProbe {
public:
    virtual ~TransferProbe() = default;
    virtual void Init() {}
    virtual void ShowNextUpPopup(std::function<void()> next) { next(); }
    virtual void StartTrial() {}
    virtual void EndTrialBeforeIdentification(std::function<void()> next) { next(); }
    virtual void EndTrialAfterIdentification(std::function<void()> next) { next(); }
    virtual bool DelayVXTAAfterID() const { return false; }
    virtual bool WasVXTASuccessful() const { return false; }
};

class WarmUpPopup {
public:
    virtual ~WarmUpPopup() = default;
    virtual void ShowPopup() {}
    virtual bool IsShowing() const { return false; }
    virtual void SetSettingsActive(bool) {}
    std::function<void(int targets, float duration, float speed)> OnSubmit;
    std::function<void()> OnClose;
};
