#pragma once
// The two start-up popups as the dashboards place them, built into a popup layer.
class PopupForceResetPassword;
class PopupTermsAndConditions;
class QWidget;

namespace StartupPopupViews {
PopupTermsAndConditions* CreateTerms(QWidget* container);
PopupForceResetPassword* CreateResetPassword(QWidget* container);
// Puts the start-up check on a dashboard: a raised popup layer over `view` with both templates.
void Attach(QWidget* view);
}
