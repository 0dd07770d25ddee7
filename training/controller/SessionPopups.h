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
    // A question or next-up popup is showing: picking balls is ignored meanwhile.
    virtual bool IsInVXTAPopup() const { return false; }
    virtual bool HasVXTA() const { return false; }
    virtual int Score() const { return 0; }
    virtual int Total() const { return 0; }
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
