#pragma once
// The own-profile page: refilled from the cached profile each time it shows; saves the names,
// gender, birth date and purpose, changes the e-mail address (for the e-mail popup) and the
// password (for PopupChangePassword). The cached profile takes a change only once the service
// has accepted it.
#include "admin/account/UpdateUserInfoView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/UserInfo.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class PopupChangeEmail;
class PopupChangePassword;

class UpdateUserInfo : public Behaviour {
public:
    explicit UpdateUserInfo(UpdateUserInfoView built);
    const UpdateUserInfoView view;

    QColor ErrorColor;
    // The popups' fields that the page reads: the e-mail popup's new address and the password
    // popup's three fields.
    QPointer<InputField> NewEmailInput;
    QPointer<PopupChangePassword> PasswordPopup;
    QPointer<PopupChangeEmail> EmailPopup;

    void ResetDefaultInput();
    void SubmitUpdateProfile();
    void SubmitUpdateEmail(std::function<void(bool)> callback);
    void SubmitUpdatePassword(std::function<void(bool)> callback);
    void ToggleButtons(bool isInteractable);
    void ResetErrors();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task SendProfile(UserInfo info);
    Task SendEmail(UserInfo info, std::function<void(bool)> callback);
    Task EmailSubmitted(std::function<void(bool)> done);  // the e-mail popup's submission
    Task SendPassword(QString current, QString next, std::function<void(bool)> callback);
    Task SendPicture(QString path, QByteArray bytes);
    void ScrollToTop();
    void Mark(CustomOutline* outline);
    std::optional<std::vector<QPointer<Button>>> _buttons;
};
