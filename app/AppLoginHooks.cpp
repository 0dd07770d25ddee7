#include "app/AppLoginHooks.h"

#include "core/session/InactivityCheck.h"
#include "core/shims/OnScreenKeyboard.h"
#include "login/LoginNotices.h"
#include "training/localstore/LocalSessionManager.h"

// The kept session goes up only for the user it belongs to (LocalSessionManager decides).
void AppLoginHooks::UploadKeptSession(std::function<void()> done)
{
    LocalSessionManager::UploadAtSignIn(std::move(done));
}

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
