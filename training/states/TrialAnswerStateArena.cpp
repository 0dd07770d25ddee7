// The answer phase's hold on the arena: the pointer drag that tilts it and the tour of
// tilted views that runs meanwhile. Angles are degrees: x pitch, y yaw, z roll.
#include "training/states/TrialAnswerState.h"

#include "engine/core/Time.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/view/ArenaRotation.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
QQuaternion Euler(const QVector3D& e) { return QQuaternion::fromEulerAngles(e); }
}

void TrialAnswerState::CheckDragCamera()
{
    if (_protocol.Hud().IsPaused()) return;
    ArenaPointer& pointer = _protocol.Pointer();
    ArenaContainer& container = _protocol.ContainerTransform();
    const double now = Time::UnscaledTime();
    if (pointer.Pressed()) {
        dragOrigin = pointer.Position();
        dragTargetRotation = ArenaRotation::Normalised(container.localRotation);
        isDragging = true;
        lastPressTime = now;
        if (!pointer.OverBall()) _protocol.Hud().SetCursor(PointerCursor::Type::HandDrag);
        return;
    }
    // Only the end of a press on the arena: a release on a HUD control or popup is theirs.
    if (pointer.Released() && isDragging && !pointer.OverBall()) _protocol.Hud().SetCursor(PointerCursor::Type::HandHold);
    if (!isDragging) return;
    const bool held = pointer.Held();
    if (!held) {
        if (now - lastPressTime < ClickSeconds) {  // a click picks, it does not turn the arena
            isDragging = false;
            return;
        }
        if (ArenaRotation::Angle(container.localRotation, Euler(dragTargetRotation)) < DragEndDegrees) {
            isDragging = false;
            justStoppedDragging = true;
            return;
        }
    }
    QPointF d = held ? pointer.Position() - dragOrigin : QPointF();
    dragOrigin = pointer.Position();
    if (std::hypot(d.x(), d.y()) > ClickPixels) lastPressTime = 0;
    d /= 10;
    dragTargetRotation = {std::clamp(dragTargetRotation.x() - float(d.y()), -DragPitchLimit, DragPitchLimit),
                          std::clamp(dragTargetRotation.y() - float(d.x()), -DragYawLimit, DragYawLimit), 0};
    container.localRotation = QQuaternion::nlerp(container.localRotation, Euler(dragTargetRotation),
                                                 std::min(1.0f, DragEaseRate * Time::DeltaTime()));
}

int TrialAnswerState::FindNextClockwiseCubeRotation() const
{
    return ArenaRotation::FindNextClockwiseCubeRotation(_protocol.ContainerTransform().localRotation);
}

Task TrialAnswerState::CubeRotation(std::vector<QVector3D> rot, float speed)
{
    dragOrigin = {};
    dragTargetRotation = {};
    isDragging = justStoppedDragging = isHoveringTarget = false;
    lastPressTime = 0;
    if (rot.empty()) co_return;
    ArenaContainer& container = _protocol.ContainerTransform();
    const int stops = static_cast<int>(rot.size());
    int i = 0;
    QQuaternion legStart = container.localRotation;
    float p = 0, f = 1, e = 1;
    bool easeIn = false;
    // Every step runs at the end of a frame, once per frame, after the frame's drag.
    for (;;) {
        co_await EndOfFrame();
        if (p > 1) {
            container.localRotation = Euler(rot[std::size_t(i)]);
            i = (i + 1) % stops;
            legStart = container.localRotation;
            p = 0;
            f = 1;
        }
        if (isDragging && Time::UnscaledTime() - lastPressTime > ClickSeconds) {
            co_await WaitSeconds(TourDragWait);
            continue;
        }
        if (justStoppedDragging) {
            // Go on from where the drag left the arena, to the next stop in the tour's
            // direction, at the angular speed of a whole leg, easing in over a second.
            justStoppedDragging = false;
            legStart = container.localRotation;
            p = 0;
            i = FindNextClockwiseCubeRotation() % stops;
            const QQuaternion target = Euler(rot[std::size_t(i)]);
            const float a = ArenaRotation::Angle(Euler(rot[std::size_t((i + stops - 1) % stops)]), target);
            const float b = ArenaRotation::Angle(legStart, target);
            if (b == 0) {
                p = 1;
            } else {
                e = 0;
                easeIn = true;
                f = a / b;
            }
        }
        float k = 1;
        if (easeIn && e < 1) {
            k = e;
            e += Time::DeltaTime();
        } else {
            easeIn = false;
        }
        p += f * k * Time::DeltaTime() * speed;
        container.localRotation = QQuaternion::nlerp(legStart, Euler(rot[std::size_t(i)]), std::clamp(p, 0.0f, 1.0f));
    }
}
