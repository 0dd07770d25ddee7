#pragma once
// The terms popup of the first dashboard visit: loads the terms text, records the acceptance
// with the service; cancelling signs out (or, for an administrator looking at a trainee's
// dashboard, returns to the organisation dashboard).
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class PopupScrollScaler;

class PopupTermsAndConditions : public PopupManager {
public:
    using PopupManager::PopupManager;
    QString _termsAndConditionsURL;
    QPointer<Label> _termsAndConditions;
    QPointer<QWidget> _loadingIcon;

    using PopupManager::ShowPopup;
    void ShowPopup() override;
    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;

private:
    Task LoadTerms();
};
