/*
 * Validates the two password fields, sends the new password through the edit manager and closes
 * the popup on the reply. Submit stops at the first failed check with a toast and an outline on
 * the fields concerned. The reply is handled in two parts: the store is marked whatever became of
 * the popup, while the widgets are touched only if it still exists.
 */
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
    // CreateResetPassword puts a CustomOutline on both fields; a field without one is left as it
    // is.
    auto* outline = Engine::GetComponent<CustomOutline>(field);
    if (!outline) return;
    if (error) outline->OverrideColor(_errorColor);
    else outline->RemoveColorOverride();
}

void PopupForceResetPassword::ResetFields()
{
    Outline(view._newPasswordInput, false);
    Outline(view._newPasswordConfirmInput, false);
    if (view._newPasswordInput) view._newPasswordInput->SetText({});
    if (view._newPasswordConfirmInput) view._newPasswordConfirmInput->SetText({});
}

void PopupForceResetPassword::Submit()
{
    ToggleButtons(true);
    const QString password = view._newPasswordInput ? view._newPasswordInput->Text() : QString();
    const QString confirm = view._newPasswordConfirmInput ? view._newPasswordConfirmInput->Text() : QString();
    const auto refuse = [this](const QString& text, std::initializer_list<InputField*> fields) {
        ApiHooks::ShowToast(ToastLevel::ERROR, text, 8);
        for (InputField* field : fields) Outline(field, true);
    };
    // The empty checks come first because two empty fields would pass the comparison below. With
    // "Abc" and nothing in the second field, only the second is outlined, with ConfirmText.
    if (password.isEmpty()) return refuse(EnterText, {view._newPasswordInput});
    if (confirm.isEmpty()) return refuse(ConfirmText, {view._newPasswordConfirmInput});
    if (password != confirm) return refuse(MismatchText, {view._newPasswordInput, view._newPasswordConfirmInput});
    if (!ValidationUtils::ValidatePassword(password))
        return refuse(InvalidText, {view._newPasswordInput, view._newPasswordConfirmInput});

    // Keeps a second press from sending the change again while the first is under way; the reply
    // callback enables the button.
    if (SubmitButton) SubmitButton->SetInteractable(false);
    if (view._loadingIcon) Engine::SetActive(view._loadingIcon, true);
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    // The change is recorded even when the popup has gone meanwhile.
    auto close = WhileAlive(this, [this](bool success, const QString& message) {
        if (view._loadingIcon) Engine::SetActive(view._loadingIcon, false);
        ResetFields();
        ApiHooks::ShowToast(success ? ToastLevel::SUCCESS : ToastLevel::ERROR, success ? ChangedText : message, 8);
        HidePopup(true);
        ToggleButtons(true);
        if (SubmitButton) SubmitButton->SetInteractable(true);
    });
    // The lambda holds only close, not this, so it can run after the popup is destroyed.
    StartTask(hub->EditPassword({}, password, false, [close](bool success, const QString& message) {
        DashboardStorePort::Get().MarkPasswordChanged();
        close(success, message);
    }));
}
