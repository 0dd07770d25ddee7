// The controller's hold on the arena around a trial: the walls, their colliders, the
// optic-flow variant, the answer phase's tour and the system cursor.
#include "training/controller/ExecuteProtocol.h"

#include "training/states/TrialAnswerState.h"

void ExecuteProtocol::SwitchWallsMaterial(bool opaque) { _ports.hud->SetWallsOpaque(opaque); }

void ExecuteProtocol::EnableFrontWallCollider(bool status) { _ports.balls->EnableWallColliders(status); }

void ExecuteProtocol::ShowOpticFlowCylinder(float speed)
{
    _ports.hud->StartOpticFlow(speed);
    _ports.balls->StartOpticFlow(speed);
}

void ExecuteProtocol::StartNewRotationTask()
{
    _cubeRotationTask.Stop();
    _resetRotationTask.Stop();
    _cubeRotationTask = StartTask(_answer->CubeRotation(_cubeRotations, 0.2f));
}

void ExecuteProtocol::ShowCursor(bool status)
{
    if (!status) {
        _showCursorTask.Stop();
        _ports.hud->LockCursor(false);
        _ports.hud->ShowCursor(false);
        return;
    }
    if (_ports.hud->IsCursorVisible() || _showCursorTask.IsRunning()) return;
    _showCursorTask = StartTask(ShowCursorAfterLock());
}

// The lock puts the cursor at the centre of the window, so it reappears where the eyes are.
Task ExecuteProtocol::ShowCursorAfterLock()
{
    _ports.hud->LockCursor(true);
    co_await NextFrame();
    _ports.hud->LockCursor(false);
    _ports.hud->ShowCursor(true);
}
