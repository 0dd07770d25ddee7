/*
 * Carries what both edit popups do alike: clearing and checking the names, styling the delete
 * button, and changing the password or address. An address change starts at the button wired by
 * WireAccountButtons, whose callback leads from the e-mail popup to SubmitEmail. That checks the
 * address, lets the derived class send it through WriteAddress, and has EmailAnswered report the
 * outcome. The derived class supplies the person and the shown field through virtual methods, so
 * the flow itself does not know which record type it edits.
 */
#include "admin/popups/PopupEditUserBase.h"

#include "admin/popups/EmailChange.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/PopupChangeUserPassword.h"
#include "admin/popups/PopupCreateUserView.h"
#include "ui/hover/CustomOutline.h"
#include "ui/theme/ThemePalette.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

void PopupEditUserBase::ResetShared(MemberFieldView& first, MemberFieldView& last, MemberFieldView& email,
                                    MemberFieldView& id)
{
    // CheckNames marks only the two names, so only their outlines need the error colour removed.
    for (MemberFieldView* f : {&first, &last}) {
        f->input->SetText(QString());
        if (f->outline) f->outline->RemoveColorOverride();
    }
    email.input->SetText(QString());
    id.input->SetText(QString());
}

bool PopupEditUserBase::CheckNames(MemberFieldView& first, MemberFieldView& last, const QString& firstMessage,
                                   const QString& lastMessage)
{
    bool ok = true;
    // Run for both names without stopping at the first, so two blank names give two marks and two
    // toasts. Trimming serves the test only: a field of spaces counts as blank, but an accepted
    // name is saved as typed.
    const auto check = [&ok](MemberFieldView& field, const QString& message) {
        if (!field.input->Text().trimmed().isEmpty()) return;
        field.outline->OverrideColor(Palette::FieldError());
        Toasts::Show(NotificationType::ERROR, message, 8);
        ok = false;
    };
    check(first, firstMessage);
    check(last, lastMessage);
    return ok;
}

void PopupEditUserBase::UpdateUserPassword(const QString& instance, const QString& email)
{
    // The second argument tells the password popup whether there is an address; one made of spaces
    // counts as none.
    if (PasswordPopup) PasswordPopup->ShowPopup(instance, !email.trimmed().isEmpty());
}

void PopupEditUserBase::RefuseEmail(const QString& message)
{
    if (EmailPopup) EmailPopup->MarkAddress(true);
    Toasts::Show(NotificationType::ERROR, message, 8);
}

bool PopupEditUserBase::EmailAnswered(const EmailAnswer& answer, const QString& address)
{
    using O = DataEditManager::WriteOutcome;
    // A missing answer is treated as a failed request, which also ensures the tuple is read only
    // when it exists.
    const O outcome = answer ? std::get<0>(*answer) : O::RequestFailed;
    if (outcome == O::Success) {
        Toasts::Show(NotificationType::SUCCESS, EmailChange::ChangedText, 8);
        if (EmailPopup) EmailPopup->MarkAddress(false);
        ShownEmail().input->SetText(address);
        RefetchTables(int(IsTrainerPopup() ? MemberTable::Admins : MemberTable::Users));
        return true;
    }
    // After a failed request the runner has said so already.
    if (outcome == O::Refused) RefuseEmail(EmailChange::RefusedText(std::get<1>(*answer)));
    else if (EmailPopup) EmailPopup->MarkAddress(true);
    return false;
}

void PopupEditUserBase::WireAccountButtons(Button* password, Button* email)
{
    password->setVisible(bool(PasswordPopup));
    email->setVisible(bool(EmailPopup) && !MemberPopupsStorePort::Get().IsOffline());
    // This method runs at each opening of the edit popup. Without the removal, a second opening
    // would leave two listeners, and one click would open the e-mail popup twice.
    email->onClick.RemoveAllListeners();
    email->onClick.AddListener(this, [this] {
        if (EmailPopup)
            EmailPopup->ShowPopup(
                [this](QString address, PopupChangeEmail::Done done) { return SubmitEmail(address, done); });
    });
}

QString PopupEditUserBase::StatusOf(const OrgUser& person)
{
    // "0" stays "0"; "2" or an empty status becomes "1".
    return person.CurStatus == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
}

void PopupEditUserBase::StyleDeleteButton(Button* button, CustomOutline* outline, TooltipHoverItem* tooltip,
                                          bool usable) const
{
    // The three switches move together: the tooltip explaining the block responds only while the
    // button cannot be pressed.
    button->SetInteractable(usable);
    outline->SetDisabled(!usable);
    tooltip->IsHoverable = !usable;
    // Disabled: a plain frame whose label takes the outline's disabled colour (made opaque, so
    // the label stays readable); usable: the danger look with its own label colour.
    ButtonStyle style = usable ? ButtonStyles::Danger() : ButtonStyles::Secondary();
    // A copy, so raising the alpha leaves the outline's own disabled colour as it was.
    QColor disabled = outline->TransitionColors.disabled;
    disabled.setAlpha(255);
    style.fg = usable ? defaultDeleteButtonTextColor : disabled;
    button->SetStyle(style);
}

Task PopupEditUserBase::SubmitEmail(QString address, PopupChangeEmail::Done done)
{
    // Stands ahead of the wait for the answer, because the code after that wait uses this popup's
    // members.
    co_await EndWith(this);
    const EmailChange::Wording wording =
        IsTrainerPopup() ? EmailChange::Wording::Trainer : EmailChange::Wording::Member;
    // The new address is compared with the one on display, and a refusal ends here before anything
    // is sent. Each return path calls done once, so the e-mail popup hears the result.
    if (auto refused = EmailChange::Refusal(address, ShownEmail().input->Text(), wording)) {
        RefuseEmail(*refused);
        done(false);
        co_return;
    }
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        done(false);
        co_return;
    }
    // Remembered before the wait and compared afterwards, so the new address is not stored in
    // another person's record.
    const QString person = EditingPerson().Instance;
    const EmailAnswer answer = co_await AwaitWrite<DataEditManager::WriteOutcome, QString>(
        [&](auto sent) { return WriteAddress(*hub, address, sent); });
    const bool changed = EmailAnswered(answer, address);
    // The popup may show someone else by now.
    if (changed && EditingPerson().Instance == person) SetEditingEmail(address);
    done(changed);
}
