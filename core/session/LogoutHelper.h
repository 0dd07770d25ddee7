#pragma once
// The full sign-out that every road out of a signed-in period takes: the sign-out buttons,
// the terms popup, the deep-link receiver, the runner's forced sign-out, idle time and the
// failed-submission path. It forgets the administrator's kept record too, so that the next
// sign-in can never restore it in place of the new user's token.
class LogoutHelper {
public:
    // Forgets the user (ClearSignedInState), then loads "LoginScene" at once.
    static void Logout();
    // Page memory back to Home, the administrator's records dropped, DataManager::Logout(false).
    static void ClearSignedInState();
};
