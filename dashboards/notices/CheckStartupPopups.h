#pragma once
// Puts the sign-in's obligations in front of the user when a dashboard opens, one after the
// other: accepting the terms, then choosing a new password; the popups' layer is raised above
// every other canvas of the dashboard meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Canvas.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PopupManager;

class CheckStartupPopups : public Behaviour {
    Q_OBJECT
public:
    bool _checkTermsAndConditions = true;
    bool _checkForceReset = true;
    QPointer<QWidget> _popupContainer;
    // The templates: each makes its popup inside the container.
    std::function<PopupManager*(QWidget* container)> _termsAndConditionsPopup;
    std::function<PopupManager*(QWidget* container)> _resetPasswordPopup;
    QPointer<Canvas> _popupParentCanvas;
    int _canvasInitialSortingOrder = 0;

    static constexpr int RaisedSortingOrder = 2500;

    void CheckTermsAndConditions();
    void CheckForceResetPassword();
    void ResetCanvasOrder();

protected:
    void Start() override;
};
