#pragma once
// The two-camera anaglyph effect of the 2D camera: while enabled the view draws a second eye
// into an off-screen image and combines both through the chosen preset's shader. Its
// material and off-screen image exist only while it is enabled; a screen of size 0 or no
// shader disables it (the plain 2D picture shows).
#include <QSize>

class AnaglyphEffect {
public:
    int fxShader = -1;                 // index into the shader list, -1: none
    float distanceBetweenCameras = 1;  // between the two eyes
    bool Enabled() const { return _enabled; }
    bool HasMaterial() const { return _material; }
    int MaterialBuilds() const { return _builds; }
    void SetEnabled(bool on, QSize screen);

private:
    bool _enabled = false;
    bool _material = false;
    int _builds = 0;
};
