#pragma once
// The new-password popup of a sign-in that the service marks as having to choose one: checks
// the two fields and sends the change. Made by StartupPopupViews::CreateResetPassword, it holds
// the view it was made from.
#include "engine/widgets/InputField.h"
#include "dashboards/notices/StartupPopupViews.h"
#include "ui/popups/PopupManager.h"
#include "ui/theme/ThemePalette.h"

#include <QColor>
#include <QPointer>

class PopupForceResetPassword : public PopupManager {
public:
    explicit PopupForceResetPassword(ResetPasswordPopupView built) : PopupManager(built.frame), view(std::move(built))
    {}
    const ResetPasswordPopupView view;  // tests reach the fields as reset->view._newPasswordInput

    QColor _errorColor = Palette::Danger();

    void ResetFields() override;

    static inline const QString EnterText = QStringLiteral("Please enter a new password");
    static inline const QString ConfirmText = QStringLiteral("Please confirm your new password");
    static inline const QString MismatchText = QStringLiteral("Passwords do not match");
    static inline const QString InvalidText = QStringLiteral(
        "Please enter a valid password that is minimum 8 characters long, has both capital and lowercase letters, "
        "and either a number or a symbol.");
    static inline const QString ChangedText = QStringLiteral("Password changed successfully");

protected:
    void Submit() override;

private:
    void Outline(InputField* field, bool error);
};
