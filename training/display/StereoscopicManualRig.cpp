/*
 * Keeps a pair of stereo cameras placed symmetrically about the centre and passes their spacing to
 * the presenter. StepFrame derives both poses from the distance and convergence each frame, so
 * changes to those two fields take effect on the next Update.
 */
#include "training/display/StereoscopicManualRig.h"

#include "engine/platform/ScreenSleep.h"
#include "training/view/ArenaPresenter.h"

#include <cmath>

float StereoscopicManualRig::Yaw(const QQuaternion& q)
{
    float y = q.toEulerAngles().y();
    // Angles above 180 wrap to the negative side, so 270 becomes -90 and compares directly with
    // the small signed yaws set in StepFrame.
    if (y > 180) y -= 360;
    return y;
}

void StereoscopicManualRig::Activate()
{
    if (screenSleepDisabled) return;
    screenSleepDisabled = true;
    ScreenSleep::DisableForThisRun();
}

void StereoscopicManualRig::Start()
{
    cameraRight.aspect = 2;
    cameraLeft.aspect = 2;
}

void StereoscopicManualRig::StepFrame()
{
    // A distance of 0.1 puts the cameras at -0.05 and 0.05; a convergence of 2 turns the left one
    // by 1 degree and the right one by -1.
    leftCameraLateralPos = -0.5f * stereoDistance;
    leftCameraRotation = 0.5f * stereoConvergence;
    rightCameraLateralPos = 0.5f * stereoDistance;
    rightCameraRotation = -0.5f * stereoConvergence;
    // A rotation value is a yaw angle: the camera turns about its up axis, keeping its pitch and roll.
    const auto turn = [](RigCamera& cam, float yaw) {
        if (std::abs(double(yaw) - double(Yaw(cam.localRotation))) <= stereoDelta) return;
        const QVector3D e = cam.localRotation.toEulerAngles();
        cam.localRotation = QQuaternion::fromEulerAngles(e.x(), yaw, e.z());
    };
    const auto place = [](RigCamera& cam, float lateral) {
        if (std::abs(double(lateral) - double(cam.localPosition.x())) <= stereoDelta) return;
        cam.localPosition = QVector3D(lateral, cam.localPosition.y(), cam.localPosition.z());
    };
    turn(cameraLeft, leftCameraRotation);
    turn(cameraRight, rightCameraRotation);
    place(cameraLeft, leftCameraLateralPos);
    place(cameraRight, rightCameraLateralPos);
    // In the other modes the presenter's eye separation is left alone, since the anaglyph effect
    // supplies its own.
    if (presenter && presenter->Stereo == ArenaStereo::SideBySide) {
        presenter->EyeSeparation = cameraRight.localPosition.x() - cameraLeft.localPosition.x();
        presenter->EyeAspect = cameraRight.aspect;  // each half squeezed, as the 3D display stretches it
    }
}
