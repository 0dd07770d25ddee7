/*
 * Sways a cylinder along z about the point given to Start.
 */
#include "training/balls/OpticFlowCylinder.h"

#include <QtDebug>
#include <cmath>

void OpticFlowCylinder::Start(QVector3D at)
{
    originalPosition = at;
    position = at;
}

void OpticFlowCylinder::SetOscillationSpeed(float value)
{
    if (value == 0) {
        qWarning().noquote() << "Optic Flow OscillationSpeed cannot be set to 0.";
        value = 1;
    }
    speed = value;
}

void OpticFlowCylinder::Update(double t)
{
    // Taken from absolute t, so no drift builds up; at speed 1 a sway lasts about 2.09 s and
    // reaches 0.33 either way.
    position.setZ(originalPosition.z() + static_cast<float>(std::sin(t * 3 * speed) / 3.064516));
}
