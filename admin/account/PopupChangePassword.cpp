/*
 * Hands the submit to the profile page and waits for its verdict through a callback. PostSubmit
 * ends the submit on either verdict but hides the popup on success alone, so a refused change
 * leaves it open for another try.
 */
#include "admin/account/PopupChangePassword.h"

#include "admin/account/UpdateUserInfo.h"
#include "engine/core/WhileAlive.h"

// The base is initialised first, so it reads built.frame before built is moved into view.
PopupChangePassword::PopupChangePassword(PopupChangePasswordView built)
    : PopupManager(built.frame), view(std::move(built))
{}

void PopupChangePassword::ShowPopup()
{
    PopupManager::ShowPopup();
    ResetFields();
}

void PopupChangePassword::ResetFields()
{
    PopupManager::ResetFields();
    for (const MemberFieldView* f : {&view.CurrentPasswordInput, &view.NewPasswordInput, &view.NewPasswordConfirmInput}) {
        f->outline->RemoveColorOverride();
        f->input->SetText(QString());
    }
}

void PopupChangePassword::Submit()
{
    if (!UpdateUserInfo) return PopupManager::PostSubmit();
    // WhileAlive ties the callback to this popup, which may be destroyed before the answer comes.
    UpdateUserInfo->SubmitUpdatePassword(WhileAlive(this, [this](bool isSuccess) { PostSubmit(isSuccess); }));
}

void PopupChangePassword::PostSubmit(bool isSuccess)
{
    PopupManager::PostSubmit();
    if (isSuccess) HidePopup(true);
}
