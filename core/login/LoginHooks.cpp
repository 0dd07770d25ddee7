/*
 * Lets login code call functions that are installed at run time, with a fallback for each call
 * while its slot is empty: do nothing, answer false, or apply a built-in rule.
 */
#include "core/login/LoginHooks.h"

#include <QRegularExpression>

void LoginHooks::UploadKeptSession(std::function<void()> done)
{
    // The continuation runs even with no uploader, so the caller's next step is not lost.
    if (uploadKeptSession) uploadKeptSession(std::move(done));
    else if (done) done();
}

void LoginHooks::ResetOnboardingCalls()
{
    if (resetOnboardingCalls) resetOnboardingCalls();
}

bool LoginHooks::TakeLoggedOutForInactivity() { return takeLoggedOutForInactivity && takeLoggedOutForInactivity(); }

bool LoginHooks::IsOnScreenKeyboardVisible() { return isOnScreenKeyboardVisible && isOnScreenKeyboardVisible(); }

bool LoginHooks::ValidateEmail(const QString& email)
{
    if (validateEmail) return validateEmail(email);
    // Until the toolkit's rule is installed: one "@", a dot in the domain, no blanks.
    static const QRegularExpression plain(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return !email.isNull() && plain.match(email).hasMatch();
}

void LoginHooks::Reset()
{
    uploadKeptSession = nullptr;
    resetOnboardingCalls = nullptr;
    takeLoggedOutForInactivity = nullptr;
    buildMaintenanceBanner = nullptr;
    isOnScreenKeyboardVisible = nullptr;
    validateEmail = nullptr;
}
