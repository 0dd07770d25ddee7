#include "dashboards/notices/PopupForceResetPassword.h"

#include "dashboards/DashboardStore.h"
#include "core/edit/DataEditManager.h"
#include "core/net/ApiHooks.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "ui/ValidationUtils.h"
#include "ui/hover/CustomOutline.h"

void PopupForceResetPassword::Outline(InputField* field, bool error)
{
    if (!field) return;
    auto* outline = Engine::GetComponent<CustomOutline>(field);
    if (!outline) return;
    if (error) outline->OverrideColor(_errorColor);
    else outline->RemoveColorOverride();
}

void PopupForceResetPassword::ResetFields()
{
    Outline(_newPasswordInput, false);
    Outline(_newPasswordConfirmInput, false);
    if (_newPasswordInput) _newPasswordInput->SetText({});
    if (_newPasswordConfirmInput) _newPasswordConfirmInput->SetText({});
}

void PopupForceResetPassword::Submit()
{
    ToggleButtons(true);
    const QString password = _newPasswordInput ? _newPasswordInput->Text() : QString();
    const QString confirm = _newPasswordConfirmInput ? _newPasswordConfirmInput->Text() : QString();
    const auto refuse = [this](const QString& text, std::initializer_list<InputField*> fields) {
        ApiHooks::ShowToast(ToastLevel::ERROR, text, 8);
        for (InputField* field : fields) Outline(field, true);
    };
    if (password.isEmpty()) return refuse(EnterText, {_newPasswordInput});
    if (confirm.isEmpty()) return refuse(ConfirmText, {_newPasswordConfirmInput});
    if (password != confirm) return refuse(MismatchText, {_newPasswordInput, _newPasswordConfirmInput});
    if (!ValidationUtils::ValidatePassword(password))
        return refuse(InvalidText, {_newPasswordInput, _newPasswordConfirmInput});

    if (SubmitButton) SubmitButton->SetInteractable(false);
    if (_loadingIcon) Engine::SetActive(_loadingIcon, true);
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    // The change is recorded even when the popup has gone meanwhile.
    auto close = WhileAlive(this, [this](bool success, const QString& message) {
        if (_loadingIcon) Engine::SetActive(_loadingIcon, false);
        ResetFields();
        ApiHooks::ShowToast(success ? ToastLevel::SUCCESS : ToastLevel::ERROR, success ? ChangedText : message, 8);
        HidePopup(true);
        ToggleButtons(true);
        if (SubmitButton) SubmitButton->SetInteractable(true);
    });
    StartTask(hub->EditPassword({}, password, false, [close](bool success, const QString& message) {
        DashboardStorePort::Get().MarkPasswordChanged();
        close(success, message);
    }));
}
