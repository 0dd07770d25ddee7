#pragma once
// Switches the training scene between its display modes: 2D, anaglyph (with the user's
// preset) and active 3D (the side-by-side rig). Switching to the mode already current does
// nothing, so a scene starts set up for 2D.
#include "engine/core/Behaviour.h"
#include "training/display/AnaglyphEffect.h"
#include "training/display/RenderingMode.h"
#include "training/view/SceneMaterial.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class ArenaPresenter;
class StereoscopicManualRig;
class WorldSpaceHud;

class SwitchRenderCamera : public Behaviour {
    Q_OBJECT
public:
    SwitchRenderCamera();

    QPointer<ArenaPresenter> presenter;
    QPointer<StereoscopicManualRig> rig;
    QPointer<WorldSpaceHud> _canvas;  // the HUD canvas
    RenderingMode CurrentRenderingMode = RenderingMode::Standard2D;
    QStringList AnaglyphShaders;  // each "…/" + its preset name
    AnaglyphEffect anaglyphEffect;
    // The materials the display settings tune (shared by every scene, not owned here).
    SceneMaterial* TargetMaterial = &SceneMaterials::Target();
    SceneMaterial* WallMaterial = &SceneMaterials::Wall();
    // Where the configured mode text goes and where the user's preset comes from (the display
    // settings' port unless set).
    std::function<void(const QString&)> WriteConfigMode;
    std::function<QString()> UserAnaglyphPreset;
    std::function<QSize()> ScreenSize;
    bool main2DCameraOn = true, cameraStereoscopicOn = false;
    bool canvasInWorldSpace = false;

    void SwitchCameraMode(RenderingMode mode);
    // By preset name, applied one frame later; a name of no shader takes the first.
    void ChangeAnaglyphMode(const QString& anaglyphMode);
    void ChangeAnaglyphMode(int index);
    // Forgets a preset switch still waiting for its frame (a later choice replaces it).
    void DropPendingPreset() { _pendingAfterFrame = -1; }
    int ShaderIndexOf(const QString& name) const;
    void SetAnaglyphEnabled(bool on);
    // The effect off and on again with its current shader (a new screen size, a new shader).
    void RebuildAnaglyph();

protected:
    void Update() override;

private:
    void Apply();
    void SetEffect(bool on);  // the effect alone; the picture follows at the next Apply
    int _pendingShader = -1;
    long long _pendingAfterFrame = -1;  // applied in the first frame after this one
};
