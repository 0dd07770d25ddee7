#pragma once
// What the login scene needs from parts of the program that live in other folders or come
// later. app/ installs the program's implementation once at start-up (LoginHooksPort, see
// app/AppPorts.cpp); each default lets the sign-in go on as if there were nothing to do.
//   UploadKeptSession           the local session store (training/localstore): uploads a
//                               finished session that an earlier run kept on the device when it
//                               belongs to the user signing in, then calls done
//   ResetOnboardingCalls        the tour engine (onboarding/): its running-request count to 0,
//                               on each visit of the login scene
//   TakeLoggedOutForInactivity  the idle check (core/session): whether the last sign-out was
//                               the idle one; clears that flag
//   BuildMaintenanceBanner      the login notices (LoginNotices): fill the banner's slot above
//                               the form
//   IsOnScreenKeyboardVisible   the platform shims (core/shims): whether an on-screen
//                               keyboard covers the lower screen
#include "engine/core/Port.h"

#include <functional>

class QWidget;

class LoginHooks {
public:
    virtual ~LoginHooks() = default;
    virtual void UploadKeptSession(std::function<void()> done)
    {
        if (done) done();
    }
    virtual void ResetOnboardingCalls() {}
    virtual bool TakeLoggedOutForInactivity() { return false; }
    virtual void BuildMaintenanceBanner(QWidget* /*slot*/) {}
    virtual bool IsOnScreenKeyboardVisible() { return false; }
};

using LoginHooksPort = Port<LoginHooks>;
