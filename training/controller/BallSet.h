#pragma once
// The balls of the arena as the controller acts on them all at once. Choices of the trainee
// arrive in the controller's UserTargetChoicesList and ClickCounter. Ball i is _targets[i].
#include <QString>
#include <vector>

class BallSet {
public:
    virtual ~BallSet() = default;
    virtual void CreateBalls(int) {}
    // Chooses the targets by the target mode; returns the ball indexes in choice order and
    // marks the first as blue in "selective" mode.
    virtual std::vector<int> SetTargets(int numberOfTargets, const QString& targetMode);
    virtual bool IsBlue(int ball) const;
    virtual void FreezeTargets(bool) {}
    virtual void AddInitialForce(float) {}
    virtual void ToggleTargetHalo(bool) {}
    virtual void ResetTargetsColor() {}
    virtual void ShowTargetColors() {}
    virtual void HighlightCorrectTargets(bool, bool) {}
    virtual void PulseTargets() {}
    virtual void AssignTargetNumbers(bool) {}
    virtual void KeyBoardInput() {}
    virtual void GoToNextDynamicSpeed() {}
    virtual void AdjustSpeed() {}  // arrow keys of the core-plus trial
    virtual void GiveHint() {}     // space bar of the core-plus trial
    virtual void StopHint() {}
    // The pointer reaches the balls only while the wall colliders are off (the answer phase).
    virtual void EnableWallColliders(bool) {}
    virtual void StartOpticFlow(float) {}
    // Once per frame, before the trial phase runs: motion and the timed effects.
    virtual void StepFrame() {}

protected:
    std::vector<int> _selectedTargetsList;
};
