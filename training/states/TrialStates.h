/*
 * Declares the phases as one small class each, built around the same ExecuteProtocol and keeping
 * just their own timers and settings. A phase is advanced by UpdateState, meant for the current
 * state once a frame, since a second call would count the frame's time twice. Transitions that a
 * phase does not override fall to IProtocolTrialStates.
 */
#pragma once
// The seven phases of a trial. Timers run on game time, so a time scale of 0 freezes them.
#include "training/states/IProtocolTrialStates.h"

class TrialPreEventsState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialPreEventsState"; }
    void SetTargets();
};

class TrialPresentationState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialMovementState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialPresentationState"; }
    void Reset();
    // Negative until the first UpdateState, so it cannot be read as a length before then.
    float Duration() const { return duration; }
    float Timer() const { return timer; }

private:
    float DefaultDuration() const;
    float duration = -1;  // set from the controller on first use
    float timer = 0;
};

class TrialMovementState final : public IProtocolTrialStates {
public:
    explicit TrialMovementState(ExecuteProtocol& protocol);
    void ToTrialAnswerState() override;
    void ToTrialPresentationState() override;
    void ToPreEvents() override;
    void ToTrialIdentificationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialMovementState"; }
    // Clears both timers for a fresh start; the end of a trial clears timer alone, so that the
    // speed steps keep their rhythm across trials.
    void Reset() { timer = 0; dynamicTimer = 0; }
    float Timer() const { return timer; }

private:
    float timer = 0;
    float dynamicTimer = 0;
    // Worked out anew on each update from the launch mode, so Reset need not touch it.
    bool isRunUpdateState = false;
};

class TrialAnswerState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    static constexpr float AnswerThreshold = 3;
    void ToTrialIdentificationState() override;
    void ToTrialPresentationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialAnswerState"; }
    // Pass true to confirm a complete choice without waiting for the threshold.
    void CheckAnswer(bool isFromUserInput);
    void CaptureResponseTime();
    float ResponseTime() const { return responseTime; }

private:
    float _answerTimer = 0;
    float _answerThreshold = AnswerThreshold;
    float responseTime = 0;
};

class TrialIdentificationState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialCorrectionState() override;
    // Raises OnIdentificationExit on each update for as long as this state is current, so the
    // listener must move the state on to stop it.
    void UpdateState() override { ToTrialCorrectionState(); }
    const char* Name() const override { return "TrialIdentificationState"; }
};

class TrialCorrectionState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    void ToPostEvents() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialCorrectionState"; }
    void Reset() { timer = 0; }
    float Timer() const { return timer; }

private:
    float Threshold() const;
    float timer = 0;
};

class TrialPostEventsState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    // Nothing runs out here: the phase lasts until a caller uses ToTrialPresentationState or sets
    // another state.
    void UpdateState() override {}
    const char* Name() const override { return "TrialPostEventsState"; }
};
