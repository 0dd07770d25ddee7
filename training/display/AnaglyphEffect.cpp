#include "training/display/AnaglyphEffect.h"

void AnaglyphEffect::SetEnabled(bool on, QSize screen)
{
    if (!on) {
        _enabled = false;
        _material = false;  // the material and the off-screen image go with the effect
        return;
    }
    if (screen.width() <= 0 || screen.height() <= 0 || fxShader < 0) {
        _enabled = false;
        _material = false;
        return;
    }
    _enabled = true;
    _material = true;
    ++_builds;
}
