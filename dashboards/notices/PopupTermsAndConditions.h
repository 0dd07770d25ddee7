#pragma once
// The terms popup of the first dashboard visit: loads the terms text, records the acceptance
// with the service; cancelling signs out (or, for an administrator looking at a trainee's
// dashboard, returns to the organisation dashboard). Made by StartupPopupViews::CreateTerms, it
// holds the view it was made from.
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "dashboards/notices/StartupPopupViews.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class PopupScrollScaler;

class PopupTermsAndConditions : public PopupManager {
public:
    explicit PopupTermsAndConditions(TermsPopupView built) : PopupManager(built.frame), view(std::move(built)) {}
    const TermsPopupView view;  // tests reach the widgets as terms->view._termsAndConditions

    QString _termsAndConditionsURL;

    using PopupManager::ShowPopup;
    void ShowPopup() override;
    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;

private:
    Task LoadTerms();
};
