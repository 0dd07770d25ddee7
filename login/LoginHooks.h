#pragma once
// What the login scene needs from parts of the program that live above core/ or come later:
// the upload of a session kept on the device, the tour engine's counter, the idle sign-out
// flag, the maintenance banner and the on-screen keyboard. Each default lets the sign-in go
// on as if there were nothing to do.
#include <functional>

class QWidget;

struct LoginHooks {
    // Uploads a finished session that an earlier run kept on the device, then calls done.
    static inline std::function<void(std::function<void()> done)> uploadKeptSession;
    // Sets the tour engine's running-request count to 0 (each visit of the login scene).
    static inline std::function<void()> resetOnboardingCalls;
    // Returns whether the last sign-out was the idle one, and clears that flag.
    static inline std::function<bool()> takeLoggedOutForInactivity;
    // Fills the maintenance banner's slot above the form.
    static inline std::function<void(QWidget* slot)> buildMaintenanceBanner;
    static inline std::function<bool()> isOnScreenKeyboardVisible;

    static void UploadKeptSession(std::function<void()> done);
    static void ResetOnboardingCalls();
    static bool TakeLoggedOutForInactivity();
    static bool IsOnScreenKeyboardVisible();
    static void Reset();
};
