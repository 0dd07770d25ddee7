#pragma once
// Offers the default anaglyph preset to a trainee who has none. Both buttons save "VXO
// Anaglyph" (recorded for the user whatever the service replies); "Not right now" then runs
// NotRightNowCallback, the submit button ChangeSettingsCallback. The opener sets both.
#include "training/display/PopupAnaglyphSetupView.h"
#include "ui/popups/PopupManager.h"

#include <functional>

class PopupAnaglyphSetup : public PopupManager {
public:
    // Builds the popup (closed) under overlay.
    static PopupAnaglyphSetup* Create(QWidget* overlay);

    explicit PopupAnaglyphSetup(PopupAnaglyphSetupView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupAnaglyphSetupView view;  // tests reach the buttons as popup->view._notRightNowButton

    std::function<void()> NotRightNowCallback;
    std::function<void()> ChangeSettingsCallback;

    void ShowPopup() override;
    void SetDefaultAnaglyphSettings();

protected:
    void Submit() override;
};
