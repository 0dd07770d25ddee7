/*
 * Forwards calls to installed functions and falls back to doing nothing or answering false, so the
 * login scene need not check what is installed.
 */
#include "login/LoginHooks.h"

void LoginHooks::UploadKeptSession(std::function<void()> done)
{
    // Without an uploader done runs at once, because the sign-in waits for it.
    if (uploadKeptSession) uploadKeptSession(std::move(done));
    else if (done) done();
}

void LoginHooks::ResetOnboardingCalls()
{
    if (resetOnboardingCalls) resetOnboardingCalls();
}

bool LoginHooks::TakeLoggedOutForInactivity() { return takeLoggedOutForInactivity && takeLoggedOutForInactivity(); }

bool LoginHooks::IsOnScreenKeyboardVisible() { return isOnScreenKeyboardVisible && isOnScreenKeyboardVisible(); }

void LoginHooks::Reset()
{
    uploadKeptSession = nullptr;
    resetOnboardingCalls = nullptr;
    takeLoggedOutForInactivity = nullptr;
    buildMaintenanceBanner = nullptr;
    isOnScreenKeyboardVisible = nullptr;
}
