#include "app/AppLoginHooks.h"

#include "core/session/InactivityCheck.h"
#include "core/shims/OnScreenKeyboard.h"
#include "login/LoginNotices.h"

bool AppLoginHooks::IsOnScreenKeyboardVisible() { return OnScreenKeyboard::IsVisible(); }

bool AppLoginHooks::TakeLoggedOutForInactivity()
{
    const bool was = InactivityCheck::HasBeenLoggedOut;
    InactivityCheck::HasBeenLoggedOut = false;
    return was;
}

void AppLoginHooks::BuildMaintenanceBanner(QWidget* slot)
{
    if (slot) LoginNotices::Build(slot);
}
