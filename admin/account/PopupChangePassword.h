#pragma once
// Changes the signed-in user's password through the profile page, which checks the three
// fields and sends them; the popup resets each time it opens and after a success.
#include "admin/account/PopupChangePasswordView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class UpdateUserInfo;

class PopupChangePassword : public PopupManager {
public:
    explicit PopupChangePassword(PopupChangePasswordView built);
    const PopupChangePasswordView view;
    QPointer<::UpdateUserInfo> UpdateUserInfo;

    void ShowPopup() override;
    void ResetFields() override;
    void PostSubmit(bool isSuccess);

protected:
    void Submit() override;
};
