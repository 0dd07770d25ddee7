#pragma once
// The two start-up popups as the dashboards place them, built into a popup layer: the widgets
// each controller needs, and the screen functions that build them and make the controllers.
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupForceResetPassword;
class PopupTermsAndConditions;
class QWidget;

struct TermsPopupView {
    PopupFrameView frame;
    QPointer<Label> _termsAndConditions;
    QPointer<QWidget> _loadingIcon;
};

struct ResetPasswordPopupView {
    PopupFrameView frame;
    QPointer<InputField> _newPasswordInput;
    QPointer<InputField> _newPasswordConfirmInput;
    QPointer<QWidget> _loadingIcon;
};

namespace StartupPopupViews {
PopupTermsAndConditions* CreateTerms(QWidget* container);
PopupForceResetPassword* CreateResetPassword(QWidget* container);
// Puts the start-up check on a dashboard: a raised popup layer over `view` with both templates.
void Attach(QWidget* view);
}
