/*
 * Holds the state of the current display mode and copies it to the presenter and the HUD canvas.
 * Mode switches set the camera flags and the effect first, then Apply turns them into the
 * presenter's stereo setting. A preset chosen by name is only noted, and a later Update applies it
 * by index, while a preset chosen by index takes effect at once.
 */
#include "training/display/SwitchRenderCamera.h"

#include "engine/core/Time.h"
#include "engine/render/AnaglyphPresets.h"
#include "training/display/DisplaySettingsStore.h"
#include "training/display/StereoscopicManualRig.h"
#include "training/display/WorldSpaceHud.h"
#include "training/view/ArenaPresenter.h"

SwitchRenderCamera::SwitchRenderCamera() : AnaglyphShaders(AnaglyphPresets::ShaderNames())
{
    WriteConfigMode = [](const QString& text) { DisplaySettingsPort::Get().SetRenderingMode(text); };
    UserAnaglyphPreset = [] { return DisplaySettingsPort::Get().UserAnaglyphPreset(); };
    // Read at each call, because the view may not exist yet when this object is made; until then a
    // 1920 by 1080 size stands in.
    ScreenSize = [this]() -> QSize {
        QWidget* w = presenter && presenter->View() ? presenter->View()->Widget() : nullptr;
        return w ? w->size() : QSize(1920, 1080);
    };
}

void SwitchRenderCamera::SwitchCameraMode(RenderingMode mode)
{
    // Leaves before the configuration is written, so choosing the current mode again has no side
    // effects.
    if (mode == CurrentRenderingMode) return;
    if (WriteConfigMode) WriteConfigMode(RenderingModes::ConfigText(mode));
    switch (mode) {
    case RenderingMode::Active3D:
        main2DCameraOn = false;
        cameraStereoscopicOn = true;
        canvasInWorldSpace = true;
        SetEffect(false);
        if (rig) rig->Activate();
        break;
    case RenderingMode::Anaglyph:
        main2DCameraOn = true;
        cameraStereoscopicOn = false;
        canvasInWorldSpace = false;
        SetEffect(true);
        // The effect is already on here with its previous shader; the user's preset follows
        // through the pending switch.
        ChangeAnaglyphMode(UserAnaglyphPreset ? UserAnaglyphPreset() : QString());
        break;
    default:
        main2DCameraOn = true;
        cameraStereoscopicOn = false;
        canvasInWorldSpace = false;
        SetEffect(false);
        break;
    }
    CurrentRenderingMode = mode;
    Apply();
}

int SwitchRenderCamera::ShaderIndexOf(const QString& name) const
{
    // Only the part after the last slash is compared, so an entry "a/b" is found by the name "b".
    for (int i = 0; i < AnaglyphShaders.size(); ++i)
        if (AnaglyphShaders[i].split('/').last() == name) return i;
    return 0;
}

void SwitchRenderCamera::ChangeAnaglyphMode(const QString& anaglyphMode)
{
    _pendingShader = ShaderIndexOf(anaglyphMode);
    _pendingAfterFrame = Time::FrameCount();
}

void SwitchRenderCamera::ChangeAnaglyphMode(int index)
{
    anaglyphEffect.fxShader = index;
    RebuildAnaglyph();
}

void SwitchRenderCamera::RebuildAnaglyph()
{
    // Off and on again rebuilds the effect's material and off-screen image.
    SetEffect(false);
    SetEffect(true);
    Apply();
}

void SwitchRenderCamera::SetAnaglyphEnabled(bool on)
{
    SetEffect(on);
    Apply();
}

void SwitchRenderCamera::SetEffect(bool on) { anaglyphEffect.SetEnabled(on, ScreenSize ? ScreenSize() : QSize()); }

void SwitchRenderCamera::Update()
{
    // A request made in frame 100 waits until the count reaches 101. The marker is cleared first,
    // so each request is applied once.
    if (_pendingAfterFrame < 0 || Time::FrameCount() <= _pendingAfterFrame) return;
    _pendingAfterFrame = -1;
    ChangeAnaglyphMode(_pendingShader);
}

void SwitchRenderCamera::Apply()
{
    if (_canvas) _canvas->SetWorldSpace(canvasInWorldSpace);
    if (!presenter) return;
    // Side by side is tested first and leaves the eye separation to the rig, which writes it every
    // frame.
    if (cameraStereoscopicOn) {
        presenter->Stereo = ArenaStereo::SideBySide;
    } else if (anaglyphEffect.Enabled()) {
        presenter->Stereo = ArenaStereo::Anaglyph;
        presenter->AnaglyphPreset = anaglyphEffect.fxShader;
        presenter->EyeSeparation = anaglyphEffect.distanceBetweenCameras;
    } else {
        presenter->Stereo = ArenaStereo::None;
    }
}
