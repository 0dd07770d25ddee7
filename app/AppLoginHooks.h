#pragma once
// The program's answers to what the login scene asks of other folders.
#include "login/LoginHooks.h"

class AppLoginHooks : public LoginHooks {
public:
    void UploadKeptSession(std::function<void()> done) override;
    bool IsOnScreenKeyboardVisible() override;
    bool TakeLoggedOutForInactivity() override;
    void BuildMaintenanceBanner(QWidget* slot) override;
};
