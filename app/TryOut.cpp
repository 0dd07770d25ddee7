/*
 * Schedules the reset, the sign-in and the sign-out from SceneLoaded, each at most once a run.
 * Three shared flags start as true for options that were not given and are set before the work is
 * scheduled, so a later scene load does not repeat it. AfterFrames delays by counting FrameEnded;
 * WhenFormIdle builds on it to poll the login screen.
 */
#include "app/TryOut.h"

#include "core/SceneNames.h"
#include "login/LoginManager.h"
#include "login/LoginScreen.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"

#include <QCoreApplication>
#include <QDebug>

#include <memory>

namespace {
// Runs `action` once, `frames` frames from now.
void AfterFrames(int frames, std::function<void()> action)
{
    // A count of zero or less still waits for one FrameEnded.
    auto remaining = std::make_shared<int>(std::max(1, frames));
    auto connection = std::make_shared<QMetaObject::Connection>();
    FrameDriver::Get().AddBusyCheck([remaining] { return *remaining > 0; });  // frames are counted
    *connection = QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, qApp, [=] {
        if (--*remaining > 0) return;
        // Disconnected before the action, so frames that end during or after it cannot run it
        // again.
        QObject::disconnect(*connection);
        action();
    });
}

// Runs `action` on the login screen once it is idle (a reset asked for first has had its reply).
void WhenFormIdle(const char* option, std::function<void(LoginManager&)> action)
{
    // Looks again every frame while loadingLogin holds, with no limit on the tries. The login
    // manager is found anew each time, and the action is dropped with a warning once there is
    // none.
    AfterFrames(1, [option, action] {
        LoginManager* login = SceneManager::Get().FindFirst<LoginManager>();
        if (!login) return qWarning("%s: the login screen is not up", option);
        if (login->loadingLogin) return WhenFormIdle(option, action);
        action(*login);
    });
}
}

void InstallTryOut(const QString& autoLogin, int signOutAfterFrames, const QString& resetPasswordEmail)
{
    auto signedIn = std::make_shared<bool>(autoLogin.isEmpty());
    auto resetAsked = std::make_shared<bool>(resetPasswordEmail.isEmpty());
    auto signedOut = std::make_shared<bool>(signOutAfterFrames <= 0);
    QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, qApp, [=](const QString& name) {
        // When both options are given, the reset is connected first and so acts first; the sign-in
        // then waits while the form is loading.
        if (name == SceneNames::Login && !*resetAsked) {
            *resetAsked = true;
            AfterFrames(2, [resetPasswordEmail] {
                WhenFormIdle("--reset-password", [resetPasswordEmail](LoginManager& login) {
                    login.ResetPasswordWith(resetPasswordEmail);
                });
            });
        }
        if (name == SceneNames::Login && !*signedIn) {
            *signedIn = true;
            // Splits at the first colon, so a password may contain more: "ann:a:b" gives "ann" and
            // "a:b". Without a colon, left(-1) returns the whole text as the user and the password
            // is empty.
            const qsizetype colon = autoLogin.indexOf(':');
            const QString user = autoLogin.left(colon);
            const QString password = colon < 0 ? QString() : autoLogin.mid(colon + 1);
            // Two frames: the screen has started and filled its form by then.
            AfterFrames(2, [user, password] {
                WhenFormIdle("--login", [user, password](LoginManager& login) { login.SignInWith(user, password); });
            });
        } else if (name != SceneNames::Login && !*signedOut) {
            *signedOut = true;
            AfterFrames(signOutAfterFrames, [] { LogoutHelper::Logout(); });
        }
    });
}
