#include "training/display/PopupAnaglyphSetup.h"

#include "core/edit/DataEditManager.h"
#include "engine/render/AnaglyphPresets.h"
#include "training/display/DisplaySettingsStore.h"

void PopupAnaglyphSetup::ShowPopup()
{
    if (_notRightNowButton) {
        _notRightNowButton->onClick.RemoveAllListeners();
        QPointer<PopupAnaglyphSetup> self(this);
        _notRightNowButton->onClick.AddListener([self] {
            if (self) self->SetDefaultAnaglyphSettings();
        });
    }
    PopupManager::ShowPopup();
}

void PopupAnaglyphSetup::Submit()
{
    PopupManager::Submit();
    NotRightNowCallback = ChangeSettingsCallback;
    SetDefaultAnaglyphSettings();
}

void PopupAnaglyphSetup::SetDefaultAnaglyphSettings()
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    QPointer<PopupAnaglyphSetup> self(this);
    StartTask(hub->EditUserAnaglyphPreset(AnaglyphPresets::DefaultName, [self](GenericResponse) {
        DisplaySettingsPort::Get().SetUserAnaglyphPreset(AnaglyphPresets::DefaultName);
        if (!self) return;
        // The choice is made either way: the popup closes (and gives its buttons back)
        // before the opener goes on.
        const std::function<void()> next = self->NotRightNowCallback;
        self->HidePopup(true);
        if (next) next();
    }));
}
