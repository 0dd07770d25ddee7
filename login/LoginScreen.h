#pragma once
// The login scene's screen: a centred card with the product title, the user-name field with
// its remembered-sign-in list, the password, the remember switch, the sign-in button with
// its busy indicator and inline error, the password-reset request, the beta badge and a
// slot for the maintenance banner. The LoginManager on the card runs it.
#include <QString>

class LoginManager;
class Scene;

class LoginScreen {
public:
    // Builds the screen into the scene's view; the scene factory of "LoginScene".
    static LoginManager* Build(Scene& scene);
};
