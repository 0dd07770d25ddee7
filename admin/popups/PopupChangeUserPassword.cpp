/*
 * Runs the two ways to a new password, each as a task that disables the buttons, shows the busy
 * line, awaits the service and reports with a toast. They end differently: a generated password
 * keeps the popup open so it can be copied, while a sent e-mail closes it. Both work for the
 * person named at the last opening.
 */
#include "admin/popups/PopupChangeUserPassword.h"

#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/shims/ClipboardHelper.h"
#include "ui/toasts/ShowToast.h"

PopupChangeUserPassword::PopupChangeUserPassword(PopupChangeUserPasswordView built)
    : PopupManager(built.frame),
      view(std::move(built))
{
    view.GenerateOTPButton->onClick.AddListener(this, [this] { GenerateOTP(); });
    view.CopyOTPButton->onClick.AddListener(this, [this] { CopyOTP(); });
    view.SendEmailPasswordButton->onClick.AddListener(this, [this] { EmailPassword(); });
}

void PopupChangeUserPassword::ShowPopup(const QString& userID, bool hasEmail)
{
    // ResetFields does not set the e-mail button's state, so it is set here for each person, after
    // the reset.
    _userID = userID;
    ResetFields();
    SetEmailPasswordButtonDisabled(!hasEmail);
    view.SendEmailPasswordButton->setVisible(!MemberPopupsStorePort::Get().IsOffline());
    PopupManager::ShowPopup();
    // It opens over the edit popup that asks, whichever was made first.
    if (QWidget* widget = PopupWidget()) widget->raise();
}

void PopupChangeUserPassword::ResetFields()
{
    PopupManager::ResetFields();
    SetCopyButtonDisabled(true);
    view.PasswordInput->SetText(QString());
    view.Loader->setVisible(false);
}

// The outline may be null; then only the button changes.
void PopupChangeUserPassword::SetDisabled(Button* button, CustomOutline* outline, bool disabled)
{
    button->SetInteractable(!disabled);
    if (outline) outline->SetDisabled(disabled);
}

void PopupChangeUserPassword::SetCopyButtonDisabled(bool disabled)
{
    SetDisabled(view.CopyOTPButton, view.CopyOutline, disabled);
}

void PopupChangeUserPassword::SetEmailPasswordButtonDisabled(bool disabled)
{
    SetDisabled(view.SendEmailPasswordButton, view.EmailOutline, disabled);
}

void PopupChangeUserPassword::GenerateOTP()
{
    // A click while a request is running is dropped and not queued.
    if (IsSubmitting()) return;
    StartTask(Generate(_userID));
}

void PopupChangeUserPassword::EmailPassword()
{
    if (IsSubmitting()) return;
    StartTask(Email(_userID));
}

void PopupChangeUserPassword::CopyOTP()
{
    // The text is read before the popup hides, because a reset empties the field.
    ClipboardHelper::CopyToClipboard(view.PasswordInput->Text());
    Toasts::Show(NotificationType::SUCCESS, CopiedText, 8);
    HidePopup(true);
}

// The id is taken by value, so the coroutine keeps its own copy while it waits, even if another
// opening changes _userID.
Task PopupChangeUserPassword::Generate(QString userID)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) co_return;
    // One request at a time: the buttons wait for the answer.
    ToggleButtons(false);
    view.Loader->setVisible(true);
    // The result is empty when no answer came. Otherwise the flag tells how to read the text: the
    // password on success, the service's message on refusal.
    std::optional<std::tuple<bool, QString>> otp =
        co_await AwaitWrite<bool, QString>([&](auto done) { return hub->GenerateOTP(userID, done); });
    view.Loader->setVisible(false);
    // The base version is called by name because this class's PostSubmit would close the popup on
    // success, before the password could be copied.
    PopupManager::PostSubmit();
    if (!otp || !std::get<0>(*otp)) {
        Toasts::Show(NotificationType::ERROR, MemberReplies::MessageOf(otp ? std::get<1>(*otp) : QString()), 8);
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, GeneratedText, 8);
    view.PasswordInput->SetText(std::get<1>(*otp));
    // Reached only with a password in the field, so there is something to copy.
    SetCopyButtonDisabled(false);
}

Task PopupChangeUserPassword::Email(QString userID)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) co_return;
    ToggleButtons(false);
    view.Loader->setVisible(true);
    std::optional<std::tuple<bool, QString>> sent =
        co_await AwaitWrite<bool, QString>([&](auto done) { return hub->SendNewPasswordByEmail(userID, done); });
    view.Loader->setVisible(false);
    // The optional is checked first, so a missing answer counts as failure and shows the general
    // sentence.
    const bool ok = sent && std::get<0>(*sent);
    if (!ok) Toasts::Show(NotificationType::ERROR, MemberReplies::MessageOf(sent ? std::get<1>(*sent) : QString()), 8);
    else Toasts::Show(NotificationType::SUCCESS, EmailedText, 8);
    // A failure only gives the buttons back, so the administrator can try again or generate a
    // password instead.
    PostSubmit(ok);
}

void PopupChangeUserPassword::PostSubmit(bool isSuccess)
{
    PopupManager::PostSubmit();
    if (isSuccess) CancelFlow(true);
}
