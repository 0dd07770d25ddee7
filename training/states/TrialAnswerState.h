#pragma once
// The trainee chooses the balls; a complete choice confirms itself after 3 s, or at once
// on Return, keypad Enter or the right mouse button.
// Timers run on game time, so a time scale of 0 freezes them.
#include "training/states/IProtocolTrialStates.h"

class TrialAnswerState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    static constexpr float AnswerThreshold = 3;
    void ToTrialIdentificationState() override;
    void ToTrialPresentationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialAnswerState"; }
    void CheckAnswer(bool isFromUserInput);
    void CaptureResponseTime();
    float ResponseTime() const { return responseTime; }
    // A ball came under the pointer, or left it (the cursor tells what a click would do).
    void OnTargetHoverOver();
    void OnTargetHoverExit();
    bool IsHoveringTarget() const { return isHoveringTarget; }

private:
    float _answerTimer = 0;
    float _answerThreshold = AnswerThreshold;
    float responseTime = 0;
    bool isHoveringTarget = false;
};
