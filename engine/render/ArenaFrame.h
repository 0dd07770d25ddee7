#pragma once
// One picture of the arena as plain data: what the renderer draws for a frame. The training
// scene fills it once per engine frame; the renderer never reads game objects itself.
#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QRectF>
#include <QString>
#include <QVector3D>
#include <QVector4D>
#include <vector>

// Colours are linear RGBA in 0..1 (scene data, not interface colours).
struct ArenaCamera {
    QVector3D position{0, 0, -2.2f};
    QVector3D target{0, 0, 0};
    QVector3D up{0, 1, 0};
    float fieldOfView = 40;       // vertical, degrees
    float aspectOverride = 0;     // > 0: fixed aspect (the side-by-side halves use 2)
    QRectF viewport{0, 0, 1, 1};  // normalised, origin at the bottom left
    QMatrix4x4 ViewProjection(float aspect) const;
};

struct ArenaSphere {
    QVector3D centre;  // in the container's space
    float radius = 0.04f;
    QVector4D colour{1, 1, 0, 1};
    QString label;  // number drawn over the ball when not empty
};

struct ArenaHalo {
    QVector3D centre;  // in the container's space
    float radius = 0.08f;
    QVector4D colour{1, 0.95f, 0.6f, 1};
    float intensity = 1;
};

// How the two eyes of a stereo picture are shown.
enum class ArenaStereo { None, Anaglyph, SideBySide };

struct ArenaFrame {
    QVector4D background{0.06f, 0.07f, 0.09f, 1};
    ArenaCamera camera;
    QQuaternion containerRotation;  // the arena's tilt (answer phase) or the idle spin
    QVector3D boxCentre{0, 0, 0};
    QVector3D boxSize{1, 1, 1};
    bool wallsVisible = true;
    bool wallsOpaque = false;
    QVector4D wallOpaqueColour{0.16f, 0.2f, 0.28f, 1};
    QVector4D wallTransparentColour{0.4f, 0.55f, 0.8f, 0.12f};
    bool linesVisible = true;
    QVector4D lineColour{0.55f, 0.75f, 1, 1};
    std::vector<ArenaSphere> spheres;
    std::vector<ArenaHalo> halos;
    // The optic-flow cylinder: rings of lines around the depth axis (radius 0: none).
    float cylinderRadius = 0;
    float cylinderOffset = 0;
    // Stereo: the eyes sit eyeSeparation apart along the camera's right axis.
    ArenaStereo stereo = ArenaStereo::None;
    float eyeSeparation = 0.1f;
    int anaglyphPreset = 0;  // index into ArenaRenderer::AnaglyphPresetNames()
    // Side by side: the HUD as it would lie over the whole view, put into each eye's half.
    QImage hud;
};
