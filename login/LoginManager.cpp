/*
 * Runs the login form: Start loads the remembered sign-ins and fills in the first, the listeners
 * pass edits, list choices and button presses to the handlers, and Login starts the sign-in task.
 * A remembered password is known here only as a digest; the field shows filler while
 * currentSavedPassword holds what is sent. A change of the password field clears that digest, so
 * code that fills the field has to set the digest afterwards. loadingLogin keeps a second request
 * from starting while one runs.
 */
#include "login/LoginManager.h"

#include "core/PasswordDigest.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/data/CrashScope.h"
#include "login/LoginHooks.h"
#include "login/LoginStore.h"
#include "login/RememberedNamesList.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/KeyStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "records/AuthData.h"

#include <QDebug>
#include <QDir>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

namespace {
// Characters as the user sees them: a character outside the BMP counts once.
int CharacterCount(const QString& text) { return int(text.toUcs4().size()); }

// A damaged file may name any length; a single-line field holds no more than this.
constexpr int kLongestShownPassword = 32767;
}

// The list takes its widgets from view, since built has been moved from by then; this relies on
// view being declared before autocompleteDropdown in the class.
LoginManager::LoginManager(LoginView built)
    : view(std::move(built)),
      autocompleteDropdown(std::make_shared<RememberedNamesList>(view.screen, view.userNameInput))
{}
LoginManager::~LoginManager() = default;

QString LoginManager::DataFolder()
{
    if (!DataFolderOverride.isEmpty()) return DataFolderOverride;
    return AppFolders::DataFolder();
}

// The store takes its path when it is created, so rememberCredentialsPath has to be set before the
// first call; Start does that.
RememberedSignIns& LoginManager::Store()
{
    if (!_store) _store = std::make_unique<RememberedSignIns>(rememberCredentialsPath);
    return *_store;
}

QString LoginManager::GetSha1(const QString& value) { return PasswordDigest::Sha1(value); }

void LoginManager::Start()
{
    // A visit can follow a paused training scene.
    Time::SetTimeScale(1);

    const QString folder = DataFolder();
    AppFolders::MakePrivatePath(folder);
    rememberCredentialsPath = folder + "/LoginCredentials.txt";

    LoginStore& data = LoginStorePort::Get();
    data.BeginLoginVisit();  // replies of earlier calls are dropped from now on
    APIUtils::RunningAPICallsDict = {};
    LoginHooksPort::Get().ResetOnboardingCalls();

    _store = std::make_unique<RememberedSignIns>(rememberCredentialsPath);
    savedCredentials = Store().Load();
    // The key opens remembered digests and seals plain ones when the list is written back.
    // Without remembered sign-ins this screen needs none: remembering one fetches it itself.
    if (!savedCredentials.isEmpty()) {
        // The key may arrive before or after the form is filled. FillCredentials opens a sealed
        // entry if the key is there and otherwise parks it in _digestAwaitingKey for the key's
        // callback.
        FetchKeyForRemembered();
        FillCredentials(savedCredentials.first());
    }
    ConnectControls();

    if (LoginHooksPort::Get().TakeLoggedOutForInactivity()) SetErrorText(InactivityText);
    view.resetPassword->setVisible(!data.IsOffline());
    view.betaBadge->setVisible(true);
    view.loadingIcon->setVisible(false);
}

// Settles a parked entry when the key store answers: its digest is opened, or the password field
// is emptied when there is no key or the key does not fit. If the user has typed a password
// meanwhile, the listener has already dropped the parked entry and the typed text stays.
void LoginManager::FetchKeyForRemembered()
{
    RememberedSignIns::FetchKey(KeyStore::Default(), WhileAlive(this, [this](Result<QByteArray> key) {
                                    if (!key.Ok()) {
                                        _keyFailed = true;
                                        if (_digestAwaitingKey) ForgetUnopenedDigest();
                                        _digestAwaitingKey.reset();
                                        return;
                                    }
                                    Store().SetKey(key.Value());
                                    if (_digestAwaitingKey) {
                                        currentSavedPassword = Store().DigestOf(*_digestAwaitingKey);
                                        _digestAwaitingKey.reset();
                                        if (!currentSavedPassword) ForgetUnopenedDigest();
                                    }
                                }));
}

void LoginManager::ConnectControls()
{
    // Typed text replaces the remembered password. Without this, Login would send the old digest
    // for the new text, or a late key would bring the old digest back.
    view.passwordInput->onValueChanged.AddListener([this](const QString&) {
        currentSavedPassword.reset();
        _digestAwaitingKey.reset();
    });
    if (auto* line = qobject_cast<QLineEdit*>(view.passwordInput->Editor()))
        QObject::connect(line, &QLineEdit::returnPressed, this, [this] { Login(); });
    view.userNameInput->onValueChanged.AddListener([this](const QString& value) { OnUsernameChanged(value); });
    view.userNameInput->onSelect.AddListener([this](const QString&) { OnClickUsername(); });
    if (auto* line = qobject_cast<QLineEdit*>(view.userNameInput->Editor())) {
        QObject::connect(line, &QLineEdit::returnPressed, this, [this] { Login(); });
        // A press on a field that already has the focus opens the list again.
        QObject::connect(line, &QLineEdit::cursorPositionChanged, this, [this] {
            // Limited to an empty field because the cursor also moves with each typed character,
            // which would reopen the list during typing.
            if (view.userNameInput->IsFocused() && view.userNameInput->Text().isEmpty()) OnClickUsername();
        });
    }
    if (auto* line = qobject_cast<QLineEdit*>(view.resetPasswordEmailInput->Editor()))
        QObject::connect(line, &QLineEdit::returnPressed, this, [this] { ResetPassword(); });
    // The keyboard goes back to the form, to the password (Return signs in), before the list
    // closes: a list button that held it would hand it to the user name, which opens the list.
    autocompleteDropdown->onChoose.AddListener([this](const QString& name) {
        view.passwordInput->ActivateInputField();
        FillCredentials(GetCredentialsFromUsername(name));
    });
    autocompleteDropdown->onRemove.AddListener([this](const QString& name) {
        view.passwordInput->ActivateInputField();
        RemoveCredentials(name);
        if (view.userNameInput->Text().isEmpty()) view.userNameInput->ActivateInputField();
    });
    view.loginButton->onClick.AddListener([this] { Login(); });
    view.resetPasswordButton->onClick.AddListener([this] { ResetPassword(); });
}

void LoginManager::Update()
{
    const float flex = LoginHooksPort::Get().IsOnScreenKeyboardVisible() ? 0.0f : 0.3f;
    // The stored value starts at -1, which matches neither case, so the first call sets the
    // stretch; later calls stop here until the keyboard shows or hides.
    if (flex == _formPaddingFlex) return;
    _formPaddingFlex = flex;
    QSizePolicy policy = view.FormPadding->sizePolicy();
    // Qt takes whole stretch factors: 0.3 becomes 3, and 0 with the keyboard up leaves the padding
    // no claim on spare height.
    policy.setVerticalStretch(int(flex * 10));
    view.FormPadding->setSizePolicy(policy);
    if (QWidget* parent = view.FormPadding->parentWidget())
        if (parent->layout()) parent->layout()->invalidate();
}

// ---- Remembered sign-ins ----

void LoginManager::FillCredentials(const QString& entry)
{
    if (entry.trimmed().isEmpty()) return;
    if (autocompleteDropdown) autocompleteDropdown->Hide();
    const RememberedEntry parsed = RememberedEntry::Parse(entry);
    view.userNameInput->SetText(parsed.user);
    // As many dots as the real password has characters.
    const QString shown = parsed.length ? QString(std::min(*parsed.length, kLongestShownPassword), QChar('0'))
                                        : QStringLiteral("password");
    // Filler only: a stored length of 6 shows as six characters, an entry without a length as the
    // eight of "password". LoginHandler prefers the digest set below to this text.
    view.passwordInput->SetText(shown);
    // The entry is in the file, so this sign-in is remembered; the toggle says so.
    view.rememberMeToggle->SetIsOn(true);

    // Only now: setting the password field has just cleared the digest.
    currentSavedPassword.reset();
    _digestAwaitingKey.reset();
    if (parsed.digestPart.isEmpty()) return;
    // A plain digest needs no key. A sealed one is opened now if the key is here, parked while the
    // key is still on its way, and given up once fetching it has failed.
    if (RememberedSignIns::IsPlainDigest(parsed.digestPart) || Store().HasKey()) {
        currentSavedPassword = Store().DigestOf(parsed);
        if (!currentSavedPassword) ForgetUnopenedDigest();
    } else if (!_keyFailed) {
        _digestAwaitingKey = parsed;
    } else {
        ForgetUnopenedDigest();
    }
}

void LoginManager::ForgetUnopenedDigest()
{
    // Sealed with another key, or damaged: no dots for a password that cannot be sent.
    qInfo("A remembered password could not be opened; it has to be typed again");
    view.passwordInput->SetText({});
}

// The first exact match wins; case counts here. An unknown name gives an empty string, which
// FillCredentials ignores, leaving the form as it is.
QString LoginManager::GetCredentialsFromUsername(const QString& username) const
{
    for (const QString& entry : savedCredentials)
        if (RememberedEntry::Parse(entry).user == username) return entry;
    return {};
}

void LoginManager::OnClickUsername()
{
    // Focus and cursor moves both lead here, so a list that is already open is left alone. A newly
    // opened one shows all remembered names, unfiltered.
    if (!autocompleteDropdown || autocompleteDropdown->IsOpen() || savedCredentials.isEmpty()) return;
    QStringList names;
    for (const QString& entry : savedCredentials) names << RememberedEntry::Parse(entry).user;
    autocompleteDropdown->Show(names);
}

// Narrows an open list by prefix, ignoring case: "an" keeps "Anna" and "andy" but not "Joan", and
// an empty value keeps every name. It does not open a closed list.
void LoginManager::OnUsernameChanged(const QString& value)
{
    if (!autocompleteDropdown || !autocompleteDropdown->IsOpen()) return;
    QStringList names;
    for (const QString& entry : savedCredentials) {
        const QString user = RememberedEntry::Parse(entry).user;
        if (user.toLower().startsWith(value.toLower())) names << user;
    }
    autocompleteDropdown->Refill(names);
}

void LoginManager::RemoveCredentials(const QString& username)
{
    if (autocompleteDropdown) autocompleteDropdown->Hide();
    for (int i = 0; i < savedCredentials.size(); ++i) {
        if (RememberedEntry::Parse(savedCredentials[i]).user == username) {
            savedCredentials.removeAt(i);
            break;
        }
    }
    Store().Save(savedCredentials);
    if (savedCredentials.isEmpty()) {
        view.userNameInput->SetText({});
        view.passwordInput->SetText({});
        view.rememberMeToggle->SetIsOn(false);
        currentSavedPassword.reset();
        _digestAwaitingKey.reset();
    } else if (savedCredentials.size() == 1) {
        // A single remaining sign-in leaves nothing to choose, so it fills the form; with two or
        // more left the form is not touched.
        FillCredentials(savedCredentials.first());
    }
}

// Writes the digest only in sealed form: without a key, or when sealing fails, the file stays as
// it was and a toast tells the user. The sign-in itself does not wait for this.
void LoginManager::RememberSignIn(const QString& username, const QString& digest, int passwordLength)
{
    if (username.contains(':') || username.contains(',')) {
        // The file's separators; such a name cannot be read back.
        qWarning().noquote() << "Sign-in not remembered: the user name holds \":\" or \",\"";
        return;
    }
    // A separate store, owned by the callback, because _store goes away with this screen.
    auto store = std::make_shared<RememberedSignIns>(rememberCredentialsPath);
    const QStringList entries = savedCredentials;
    // The key store may answer after the dashboard has replaced this screen: the file is
    // written anyway, this screen's copy only while it lives.
    auto keep = WhileAlive(this, [this](const QStringList& updated, const QByteArray& key) {
        savedCredentials = updated;
        Store().SetKey(key);
    });
    RememberedSignIns::FetchKey(KeyStore::Default(), [=](Result<QByteArray> key) {
        // Starts as a failure so that a missing key and a failed Protect end in the same check
        // below; the key's error is kept for the log.
        Result<QString> sealed = Result<QString>::Fail(key.Ok() ? QString() : key.Error());
        if (key.Ok()) {
            store->SetKey(key.Value());
            sealed = store->Protect(digest);
        }
        if (!sealed.Ok()) {
            qWarning().noquote() << "Sign-in not remembered: no protected key store (" + sealed.Error() + ")";
            ApiHooks::ShowToast(ToastLevel::WARNING, NotRememberedText, 8);
            return;
        }
        QStringList updated = entries;
        for (int i = 0; i < updated.size(); ++i) {
            // Signing in again replaces the earlier entry. Case is ignored, so "Ann" takes the
            // place of "ann" instead of standing beside it.
            if (RememberedEntry::Parse(updated[i]).user.compare(username, Qt::CaseInsensitive) == 0) {
                updated.removeAt(i);
                break;
            }
        }
        // Name, sealed digest and length are joined by colons, so an eight-character password ends
        // the entry in ":8". Being first, this is the entry Start fills in on the next visit.
        updated.prepend(username + ":" + sealed.Value() + ":" + QString::number(passwordLength));
        store->Save(updated);
        keep(updated, key.Value());
    });
}

// ---- Sign-in ----

void LoginManager::SignInWith(const QString& username, const QString& password)
{
    view.userNameInput->SetText(username);
    // Setting the field drops a remembered digest, so Login hashes the password given here.
    view.passwordInput->SetText(password);
    Login();
}

void LoginManager::Login()
{
    // The buttons are disabled while a request runs, but Return in a field still gets here.
    if (loadingLogin) return;
    loadingLogin = true;
    HideErrorText();
    ShowLoadingIcon(true);
    LoginHandler(view.userNameInput->Text(), view.passwordInput->Text());
}

void LoginManager::LoginHandler(const QString& username, const QString& password)
{
    ShowLoadingIcon(true);
    LoginStore& data = LoginStorePort::Get();
    if (!data.Api()) {
        ShowLoadingIcon(false);
        return;
    }
    // For an untouched remembered sign-in the field holds filler, so the stored digest goes out
    // instead. Typed text is hashed, and lower-cased because GetSha1 returns upper-case digits.
    const QString digest = currentSavedPassword ? *currentSavedPassword : GetSha1(password).toLower();
    data.SetPasswordDigest(digest);
    const int passwordLength = CharacterCount(password);

    StartTask(SignIn(username, digest, passwordLength));
}

// SignIn also passes status 0 when a reply arrives without a usable token, so that case shows the
// connection message. Any other status is shown as an invalid login.
void LoginManager::OnSignInFailed(int statusCode)
{
    loadingLogin = false;
    if (statusCode != 0) {
        SetErrorText(InvalidLoginText);
    } else {
        HideErrorText();
        ApiHooks::ShowToast(ToastLevel::ERROR, ConnectionErrorText, ConnectionErrorSeconds);
    }
    ShowLoadingIcon(false);
}

// Callers with their own toast pass an empty text, which adds no inline message.
void LoginManager::EndSignInWithError(const QString& inlineText)
{
    LoginStorePort::Get().AbandonSignIn();  // no token may outlive a sign-in that did not finish
    ShowLoadingIcon(false);
    if (!inlineText.isEmpty()) SetErrorText(inlineText);
}

// Sets icon, buttons and loadingLogin together. A request that ends without a call with false
// would leave the form locked.
void LoginManager::ShowLoadingIcon(bool show)
{
    view.loadingIcon->setVisible(show);
    loadingLogin = show;
    SetBusyLook(show);
}

void LoginManager::SetBusyLook(bool busy)
{
    view.loginButton->SetInteractable(!busy);
    view.resetPasswordButton->SetInteractable(!busy);
}

void LoginManager::SetErrorText(const QString& text)
{
    view.errorText->SetText(text);
    view.errorText->setVisible(true);
}

void LoginManager::HideErrorText() { view.errorText->setVisible(false); }
