#pragma once
// Gives a member or trainer a new password: a one-time password that the service generates
// and the administrator copies and hands over, or a new password that the service e-mails.
// The e-mail way needs an address and is hidden in an isolated installation; the copy button
// waits for a one-time password. The password shows only in the field (the request log masks
// it) and leaves with every reset.
#include "admin/popups/PopupChangeUserPasswordView.h"
#include "engine/core/Task.h"
#include "ui/popups/PopupManager.h"

class PopupChangeUserPassword : public PopupManager {
public:
    static inline const QString GeneratedText =
        QStringLiteral("A one time password has been generated for the user. Please copy and share it with him");
    static inline const QString CopiedText = QStringLiteral("The password has been copied to your clipboard");
    static inline const QString EmailedText = QStringLiteral("A new password has been sent by e-mail to the user");

    explicit PopupChangeUserPassword(PopupChangeUserPasswordView built);
    const PopupChangeUserPasswordView view;

    using PopupManager::PostSubmit;
    using PopupManager::ShowPopup;
    // For the person of `userID`; `hasEmail`: the person's address is not blank.
    void ShowPopup(const QString& userID, bool hasEmail);
    void ResetFields() override;
    void GenerateOTP();
    void CopyOTP();
    void EmailPassword();
    void SetCopyButtonDisabled(bool disabled);
    void SetEmailPasswordButtonDisabled(bool disabled);
    // The buttons back; success also closes the popup with reset.
    void PostSubmit(bool isSuccess);
    const QString& UserID() const { return _userID; }

private:
    Task Generate(QString userID);
    Task Email(QString userID);
    static void SetDisabled(Button* button, CustomOutline* outline, bool disabled);
    QString _userID;
};
