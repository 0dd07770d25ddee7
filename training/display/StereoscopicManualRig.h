#pragma once
// The side-by-side stereo rig: two cameras (aspect 2 each) set apart by stereoDistance and
// turned towards each other by stereoConvergence degrees of yaw, kept up to date each frame.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QQuaternion>
#include <QVector3D>

class ArenaPresenter;

struct RigCamera {
    QVector3D localPosition;
    QQuaternion localRotation;
    float aspect = 0;
};

class StereoscopicManualRig : public Behaviour {
    Q_OBJECT
public:
    static constexpr double stereoDelta = 1e-18;
    float stereoDistance = 0.1f;
    float stereoConvergence = 0;
    bool drawCameraForwardRays = false;
    RigCamera cameraRight, cameraLeft;
    float leftCameraLateralPos = 0, leftCameraRotation = 0, rightCameraLateralPos = 0, rightCameraRotation = 0;
    QPointer<ArenaPresenter> presenter;
    bool screenSleepDisabled = false;

    // The camera's yaw in degrees, normalised to (−180, 180].
    static float Yaw(const QQuaternion& q);
    void StepFrame();
    // The rig is shown (active 3D): the first time, the screen stops going to sleep.
    void Activate();

protected:
    void Start() override;
    void Update() override { StepFrame(); }
};
