/*
 * Both buttons share one path: save the default preset, record it for the user once the reply
 * arrives, close the popup, then run NotRightNowCallback.
 */
#include "training/display/PopupAnaglyphSetup.h"

#include "core/edit/DataEditManager.h"
#include "engine/core/WhileAlive.h"
#include "engine/render/AnaglyphPresets.h"
#include "training/display/DisplaySettingsStore.h"

void PopupAnaglyphSetup::ShowPopup()
{
    if (view._notRightNowButton) {
        // Showing the popup again would otherwise stack a second listener and save twice per
        // click.
        view._notRightNowButton->onClick.RemoveAllListeners();
        view._notRightNowButton->onClick.AddListener(this, [this] { SetDefaultAnaglyphSettings(); });
    }
    PopupManager::ShowPopup();
}

void PopupAnaglyphSetup::Submit()
{
    PopupManager::Submit();
    // The shared path runs only NotRightNowCallback, so the submit button's continuation has to be
    // put there first.
    NotRightNowCallback = ChangeSettingsCallback;
    SetDefaultAnaglyphSettings();
}

void PopupAnaglyphSetup::SetDefaultAnaglyphSettings()
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    // The choice is made either way: the popup closes (and gives its buttons back) before
    // the opener goes on, while it lives.
    auto close = WhileAlive(this, [this] {
        // Copied before the popup closes, so the call no longer depends on the member.
        const std::function<void()> next = NotRightNowCallback;
        HidePopup(true);
        if (next) next();
    });
    StartTask(hub->EditUserAnaglyphPreset(AnaglyphPresets::DefaultName, [close](GenericResponse) {
        DisplaySettingsPort::Get().SetUserAnaglyphPreset(AnaglyphPresets::DefaultName);
        close();
    }));
}
