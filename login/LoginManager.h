#pragma once
// The controller of the login scene: resets the per-visit state, fills the form from the
// remembered sign-ins, signs in against "/authenticate", remembers the sign-in when asked,
// picks the dashboard by role and runs the chain that fetches the user's data before the
// dashboard shows. Also sends password-reset requests. Main loop only.
#include "login/LoginView.h"
#include "login/RememberedSignIns.h"
#include "engine/core/Behaviour.h"
#include "engine/net/HttpReply.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class RememberedNamesList;

class LoginManager : public Behaviour {
public:
    static inline const QString InvalidLoginText = QStringLiteral("Invalid login information");
    static inline const QString ConnectionErrorText = QStringLiteral(
        "There was an error connecting to our servers. Please try again, if the issue persists wait a while before "
        "trying again or contact your system administrator.");
    static constexpr float ConnectionErrorSeconds = 12;
    static inline const QString InactivityText = QStringLiteral("You have been logged out due to inactivity.");
    static inline const QString InvalidEmailText = QStringLiteral("Please enter a valid email");
    static inline const QString ResetSentText =
        QStringLiteral("An e-mail has been sent with instructions to reset your password");
    static inline const QString UnsupportedRoleText =
        QStringLiteral("This account cannot sign in here. Please contact your system administrator.");
    static inline const QString NotRememberedText =
        QStringLiteral("Your sign-in could not be remembered: this device offers no protected key store.");

    // The controls come built (LoginScreen), so none is null.
    explicit LoginManager(LoginView built);
    ~LoginManager() override;

    // The screen's controls; the controller holds them for as long as it lives.
    const LoginView view;

    std::shared_ptr<RememberedNamesList> autocompleteDropdown;

    bool loadingLogin = false;
    QString rememberCredentialsPath;
    std::optional<QString> currentSavedPassword;
    QStringList savedCredentials;

    void Login();
    void LoginHandler(const QString& username, const QString& password);
    // SHA-1 of the ASCII bytes (anything else counts as "?"), 40 upper-case hex digits.
    static QString GetSha1(const QString& value);
    void LoadDashboard();
    void ShowLoadingIcon(bool show);
    void ResetPassword();

    void FillCredentials(const QString& entry);
    QString GetCredentialsFromUsername(const QString& username) const;
    void RemoveCredentials(const QString& username);
    void OnClickUsername();
    void OnUsernameChanged(const QString& value);

    // Try-out: types the credentials and presses the sign-in button.
    void SignInWith(const QString& username, const QString& password);
    // Try-out: types the address and presses the reset button.
    void ResetPasswordWith(const QString& email);

    // The folder of "LoginCredentials.txt"; the per-user data folder unless a test sets one.
    static inline QString DataFolderOverride;
    static QString DataFolder();

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows the on-screen keyboard

private:
    void ConnectControls();
    // Fetches (or creates) the key for the remembered sign-ins read at start.
    void FetchKeyForRemembered();
    // The sign-in after the button: the token, then OpenDashboard.
    Task SignIn(QString username, QString digest, int passwordLength);
    // The dashboard by role, loaded hidden until its data is in, then shown.
    Task OpenDashboard();
    void OnSignInFailed(int statusCode);
    void RememberSignIn(const QString& username, const QString& digest, int passwordLength);
    void EndSignInWithError(const QString& inlineText);
    void SetErrorText(const QString& text);
    void HideErrorText();
    void OnResetReply(const QByteArray& body);
    void OnResetFailed(const HttpReply& reply);
    void EndReset(bool clearEmail);
    void SetBusyLook(bool busy);
    RememberedSignIns& Store();
    // A remembered digest that does not open: the password field is emptied.
    void ForgetUnopenedDigest();

    std::unique_ptr<RememberedSignIns> _store;
    // The entry that filled the form while the key store had not answered yet.
    std::optional<RememberedEntry> _digestAwaitingKey;
    bool _keyFailed = false;
    float _formPaddingFlex = -1;
};
