/*
 * Runs the live anaglyph settings: it loads the current colours and preset into the widgets,
 * passes each change straight to the materials or the camera, and ends by saving or undoing. Start
 * copies the colours before it touches the sliders, and RevertToBefore relies on those copies. A
 * preset picked by hand or by code takes the same path, through the list's change event to
 * OnAnaglyphTypeChanged. Apply sends only the preset to be saved, and leaves the screen only after
 * a successful reply.
 */
#include "training/display/AnaglyphTweaker.h"

#include "core/SceneNames.h"
#include "core/edit/DataEditManager.h"
#include "core/net/ApiHooks.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "training/display/DisplaySettingsStore.h"
#include "training/display/SwitchRenderCamera.h"
#include "ui/popups/PopupConfirm.h"

AnaglyphTweaker::AnaglyphTweaker(AnaglyphTweakerView built) : view(std::move(built)) {}

void AnaglyphTweaker::Start()
{
    if (view._overlay) Engine::SetActive(view._overlay, true);
    if (view._presetDropdown) {
        view._presetDropdown->ClearOptions();
        QStringList options;
        if (_addNoneOption) options << NoneOption;
        // The list shows the part after the last slash, so "A/B/Name" appears as "Name". That
        // short text is also what ApplySettings saves and OptionOf looks for.
        if (switchRenderCamera)
            for (const QString& shader : switchRenderCamera->AnaglyphShaders) options << shader.split('/').last();
        view._presetDropdown->AddOptions(options);
        // Connected after the options are in, so that filling the list cannot switch the camera's
        // shader.
        view._presetDropdown->onValueChanged.AddListener([this](int index) { OnAnaglyphTypeChanged(index); });
    }
    const SceneMaterial* target = switchRenderCamera ? switchRenderCamera->TargetMaterial : nullptr;
    const SceneMaterial* wall = switchRenderCamera ? switchRenderCamera->WallMaterial : nullptr;
    if (target) {
        // The copy must come before the sliders are set: their change handlers write into this
        // same material, and a whole-number slider can alter a channel slightly.
        _targetBefore = target->color;
        if (view._redSlider) view._redSlider->SetValue(float(target->color.redF() * 255));
        if (view._greenSlider) view._greenSlider->SetValue(float(target->color.greenF() * 255));
        if (view._blueSlider) view._blueSlider->SetValue(float(target->color.blueF() * 255));
    }
    if (wall) {
        _rimBefore = wall->GetColor(SceneMaterials::RimColour);
        // The slider shows the brightness (HSV value) of the rim colour in percent, so 0.4 becomes
        // 40.
        if (view._wallsSlider) view._wallsSlider->SetValue(float(_rimBefore.valueF() * 100));
    }
    if (view._cancelBtn) view._cancelBtn->onClick.AddListener([this] { CancelSetting(); });
    if (view._applyBtn) view._applyBtn->onClick.AddListener([this] { ApplySettings(); });
    if (view._restoreDefault) view._restoreDefault->onClick.AddListener([this] { RestoreDefaultSettings(); });
    if (_exercise) Engine::SetActive(_exercise, true);
    // Build puts the black cover on top of the screen; it goes once the sliders hold their values.
    if (view._blackFade) Engine::SetActive(view._blackFade, false);
    const QString preset = switchRenderCamera && switchRenderCamera->UserAnaglyphPreset
                               ? switchRenderCamera->UserAnaglyphPreset()
                               : QString();
    // A preset that is empty or no longer in the list gives -1 here, which SelectUserSettings
    // turns into the first entry.
    StartTask(SelectUserSettings(OptionOf(preset)));
}

// Finds the entry whose text equals the preset exactly, case included. The result counts the None
// entry when there is one, so it is a list index and not a shader index.
int AnaglyphTweaker::OptionOf(const QString& preset) const
{
    if (!view._presetDropdown) return -1;
    const auto& options = view._presetDropdown->Options();
    for (int i = 0; i < int(options.size()); ++i)
        if (options[i].text == preset) return i;
    return -1;
}

Task AnaglyphTweaker::SelectUserSettings(int index)
{
    co_await NextFrame();
    // Checked after the wait, because the list may have gone during that frame.
    if (!view._presetDropdown) co_return;
    if (index < 0 || index >= int(view._presetDropdown->Options().size())) index = 0;
    // The picture must show the entry the list shows, also when that entry is already the
    // list's value (setting it again notifies nobody).
    if (view._presetDropdown->Value() == index) OnAnaglyphTypeChanged(index);
    else view._presetDropdown->SetValue(index);
}

void AnaglyphTweaker::OnAnaglyphTypeChanged(int index)
{
    if (!switchRenderCamera) return;
    // A choice made here wins over a preset switch still waiting for its frame.
    switchRenderCamera->DropPendingPreset();
    // With the None entry the list runs one ahead of the shaders: entry 0 turns the effect off and
    // entry 3 means shader 2. Without it the two indexes are equal.
    if (_addNoneOption) {
        if (index == 0) switchRenderCamera->SetAnaglyphEnabled(false);
        else switchRenderCamera->ChangeAnaglyphMode(index - 1);
    } else {
        switchRenderCamera->ChangeAnaglyphMode(index);
    }
}

void AnaglyphTweaker::SetTargetChannel(int channel, float value)
{
    if (!switchRenderCamera || !switchRenderCamera->TargetMaterial) return;
    // A reference into the material, so the balls change at once. The slider's 0 to 255 becomes 0
    // to 1, for example 51 gives 0.2, and values outside the range are clamped.
    QColor& c = switchRenderCamera->TargetMaterial->color;
    const float v = std::clamp(value / 255.0f, 0.0f, 1.0f);
    if (channel == 0) c.setRedF(v);
    else if (channel == 1) c.setGreenF(v);
    else c.setBlueF(v);
}

void AnaglyphTweaker::OnRedChanged(float value) { SetTargetChannel(0, value); }
void AnaglyphTweaker::OnGreenChanged(float value) { SetTargetChannel(1, value); }
void AnaglyphTweaker::OnBlueChanged(float value) { SetTargetChannel(2, value); }

void AnaglyphTweaker::OnWallChanged(float value)
{
    if (!switchRenderCamera || !switchRenderCamera->WallMaterial) return;
    SceneMaterial& wall = *switchRenderCamera->WallMaterial;
    // Only the brightness is replaced; hue and saturation are taken from the present rim colour.
    // Qt reports hue -1 for a grey, which is raised to 0 below and makes no difference at
    // saturation 0.
    const QColor rim = wall.GetColor(SceneMaterials::RimColour).toHsv();
    const float v = std::clamp(value / 100.0f, 0.0f, 1.0f);
    wall.SetColor(SceneMaterials::RimColour,
                  QColor::fromHsvF(std::max(0.0f, float(rim.hsvHueF())), float(rim.hsvSaturationF()), v, 1).toRgb());
}

void AnaglyphTweaker::CancelSetting()
{
    if (!view._popupConfirm) return;
    const QString text = SceneType == TrainingSceneType::InitialSetup ? ReturnText : CancelText;
    view._popupConfirm->ShowPopup(text, WarningColor::Yellow, QStringLiteral("YES"), false, true, nullptr, false);
    // Listeners from an earlier opening are dropped first. Otherwise cancelling twice would run
    // the revert and the return twice, and a popup shared with other screens could run their
    // actions too.
    view._popupConfirm->OnContinue.RemoveAllListeners();
    view._popupConfirm->OnContinue.AddListener(this, [this] {
        RevertToBefore();
        ReturnToDashboard();
    });
}

void AnaglyphTweaker::RevertToBefore()
{
    // The question promises that the settings go back to how they were: the colours tuned
    // here outlive the scene, so they are put back, and so is the user's preset.
    if (!switchRenderCamera) return;
    // A copy is valid only if Start found the material; an invalid one is skipped so that it does
    // not overwrite the colour.
    if (switchRenderCamera->TargetMaterial && _targetBefore.isValid())
        switchRenderCamera->TargetMaterial->color = _targetBefore;
    if (switchRenderCamera->WallMaterial && _rimBefore.isValid())
        switchRenderCamera->WallMaterial->SetColor(SceneMaterials::RimColour, _rimBefore);
    // The preset is applied again only in anaglyph mode, so that cancelling does not switch a
    // shader on in another rendering mode.
    if (switchRenderCamera->CurrentRenderingMode == RenderingMode::Anaglyph && switchRenderCamera->UserAnaglyphPreset)
        switchRenderCamera->ChangeAnaglyphMode(
            switchRenderCamera->ShaderIndexOf(switchRenderCamera->UserAnaglyphPreset()));
}

void AnaglyphTweaker::ApplySettings()
{
    // The empty list has to be ruled out before the clamp, whose upper bound would otherwise be
    // -1, below its lower bound. With entries present, a value of -1 is read as the first one.
    if (!view._presetDropdown || view._presetDropdown->Options().empty()) return;
    const int index = std::clamp(view._presetDropdown->Value(), 0, int(view._presetDropdown->Options().size()) - 1);
    const QString preset = view._presetDropdown->Options()[std::size_t(index)].text;
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    // The preset is kept even when this screen has gone meanwhile; going on only while it lives.
    auto goOn = WhileAlive(this, [this] {
        TourTriggers& tours = TourTriggersPort::Get();
        // Only the initial set-up inside a running tour moves on to the next step and hides its
        // host. In the other cases applying ends at the dashboard.
        if (SceneType != TrainingSceneType::InitialSetup || !tours.IsSequenceActive()) {
            ReturnToDashboard();
            return;
        }
        tours.NextStep();
        if (QWidget* host = qobject_cast<QWidget*>(Host())) Engine::SetActive(host, false);
    });
    // The reply handler holds copies of the preset and goOn instead of this screen, so it can
    // finish after the screen is gone. On failure it shows the message and stays here, leaving the
    // stored preset unchanged.
    StartTask(hub->EditUserAnaglyphPreset(preset, [goOn, preset](GenericResponse reply) {
        if (!reply.IsSuccess()) {
            ApiHooks::ShowToast(ToastLevel::ERROR, reply.Message, 8);
            return;
        }
        DisplaySettingsPort::Get().SetUserAnaglyphPreset(preset);
        goOn();
    }));
}

void AnaglyphTweaker::RestoreDefaultSettings()
{
    // The picture follows through the list's change event. The colour sliders stay where they are
    // and nothing is saved until Apply. With the None entry, the first entry turns the effect off.
    if (view._presetDropdown) view._presetDropdown->SetValue(0);
}

void AnaglyphTweaker::ReturnToDashboard()
{
    // Set back before the scene changes, so that a paused or slowed clock is not carried into the
    // dashboard.
    Time::SetTimeScale(1);
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
}
