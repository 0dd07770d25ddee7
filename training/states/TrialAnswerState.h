#pragma once
// The trainee chooses the balls; a complete choice confirms itself after 3 s, or at once
// on Return, keypad Enter or the right mouse button.
// Timers run on game time, so a time scale of 0 freezes them.
#include "engine/core/Task.h"
#include "training/states/IProtocolTrialStates.h"

#include <QPointF>
#include <QVector3D>
#include <vector>

class TrialAnswerState final : public IProtocolTrialStates {
public:
    explicit TrialAnswerState(ExecuteProtocol& protocol);
    static constexpr float AnswerThreshold = 3;
    // The arena drag: within ClickSeconds of real time a press that moved no more than
    // ClickPixels in any frame is a click, not a drag.
    static constexpr double ClickSeconds = 0.3;
    static constexpr float ClickPixels = 2;
    static constexpr float DragPitchLimit = 12.5f, DragYawLimit = 20;
    static constexpr float DragEaseRate = 6;      // per second
    static constexpr float DragEndDegrees = 0.5f;  // a released drag ends this close to its target
    static constexpr double TourDragWait = 0.8;    // game seconds the tour waits while dragged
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
    // Every frame of the answer phase: the pointer tilts the arena (not while paused).
    void CheckDragCamera();
    // The tour of the arena through the stops rot (degrees), a leg taking 1 / speed seconds;
    // a drag suspends it and it goes on from the next stop in its direction.
    Task CubeRotation(std::vector<QVector3D> rot, float speed);
    int FindNextClockwiseCubeRotation() const;
    bool IsDragging() const { return isDragging; }
    QVector3D DragTargetRotation() const { return dragTargetRotation; }

private:
    float _answerTimer = 0;
    float _answerThreshold = AnswerThreshold;
    float responseTime = 0;
    bool isHoveringTarget = false;
    QPointF dragOrigin;
    QVector3D dragTargetRotation;
    bool isDragging = false;
    bool justStoppedDragging = false;
    double lastPressTime = 0;
};
