// The password-reset request of the login form.
#include "login/LoginManager.h"

#include "core/net/APIUtils.h"
#include "core/net/ApiFailureToasts.h"
#include "core/net/ApiHooks.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/InputField.h"
#include "login/LoginStore.h"
#include "ui/ValidationUtils.h"
#include "records/Envelopes.h"

#include <QDebug>
#include <QUrl>

void LoginManager::ResetPassword()
{
    // Sign-in and reset share this flag, so neither starts while the other runs.
    if (loadingLogin) return;
    HideErrorText();
    const QString email = view.resetPasswordEmailInput->Text();
    if (!ValidationUtils::ValidateEmail(email)) {
        ApiHooks::ShowToast(ToastLevel::ERROR, InvalidEmailText, 8);
        return;
    }
    LoginStore& store = LoginStorePort::Get();
    IApiDataStore* data = store.Api();
    // Checked before the form turns busy, since no reply would come to release it.
    if (!data) return;
    ShowLoadingIcon(true);
    // Encoding keeps characters such as "&" and "+" in the address from being read as part of the
    // path's syntax: "+" becomes "%2B". The result is plain ASCII, so fromLatin1 loses nothing.
    const QString path = "Register/ResetPassword&email=" + QString::fromLatin1(QUrl::toPercentEncoding(email));
    // Read as bytes: a reply that does not parse must still give the form back.
    store.RunTask(APIUtils::RunRequest<QByteArray>(
        ApiCallType::GET, path, CallOptions().Store(data), WhileAlive(this, [this](QByteArray body) { OnResetReply(body); }),
        WhileAlive(this, [this](const HttpReply& reply) { OnResetFailed(reply); })));
}

void LoginManager::ResetPasswordWith(const QString& email)
{
    view.resetPasswordEmailInput->SetText(email);
    ResetPassword();
}

// A reply that parses ends the attempt and empties the address field, even when it reports a
// failure, whose Message is then shown. One that does not parse keeps the address for another try.
void LoginManager::OnResetReply(const QByteArray& body)
{
    Result<GenericResponse> reply = FromJsonText<GenericResponse>(body);
    if (!reply) {
        qWarning().noquote() << "Password-reset reply does not parse:" << reply.Error();
        ApiHooks::ShowToast(ToastLevel::ERROR, ApiFailureToasts::GenericText, 8);
        EndReset(false);
        return;
    }
    if (reply->IsSuccess()) ApiHooks::ShowToast(ToastLevel::SUCCESS, ResetSentText, 8);
    else ApiHooks::ShowToast(ToastLevel::ERROR, reply->Message, 8);
    EndReset(true);
}

void LoginManager::OnResetFailed(const HttpReply& reply)
{
    // The runner has shown its generic toast already.
    if (!reply.errorText.trimmed().isEmpty()) ApiHooks::ShowToast(ToastLevel::ERROR, reply.errorText, 8);
    // Called directly instead of through EndReset: the typed address stays for another try.
    ShowLoadingIcon(false);
}

// Gives the form back after a reply; clearEmail decides whether the address goes too.
void LoginManager::EndReset(bool clearEmail)
{
    ShowLoadingIcon(false);
    HideErrorText();
    if (clearEmail) view.resetPasswordEmailInput->SetText({});
}
