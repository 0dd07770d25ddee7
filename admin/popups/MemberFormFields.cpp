/*
 * Carries data between a member form's widgets and its checks: Read() turns the widgets into plain
 * entries, and Report() turns the resulting failures into coloured outlines and toasts. The struct
 * owns no widgets; it points into the view given to Of(), so that view must outlive it and stay
 * where it is. Report() only adds marks, so ClearMarks() has to run before a new round of checks
 * or old colours remain.
 */
#include "admin/popups/MemberFormFields.h"

#include "admin/popups/MemberFormItems.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toasts/ShowToast.h"

using CreateUserForm::Field;

// The row structs are kept by address, but the credentials widgets are copied as they are now, so
// the view must already be built.
MemberFormFields MemberFormFields::Of(const MemberAddView& v, const MemberListView* trainer)
{
    return {&v.FirstName,  &v.LastName,         &v.Password,     &v.Email,         &v.Program,           &v.Group,
            trainer,       v.CredientialsPopup, v.CredUserId,    v.CredPassword,   v.CredDownloadLink};
}

CreateUserForm::Entries MemberFormFields::Read() const
{
    CreateUserForm::Entries e;
    e.firstName = firstName->input->Text();
    e.lastName = lastName->input->Text();
    e.password = password->input->Text();
    e.email = email->input->Text();
    // -1 stands for no program when the grouped list does not exist.
    e.programIndex = program->dropdown ? program->dropdown->SelectedIndex : -1;
    e.groupSelected = MemberFormItems::ChosenEntry(group->dropdown) >= 0;
    // Without a trainer list the entry counts as selected, so a form that never asks for a trainer
    // is not failed for it.
    e.trainerSelected = !trainer || MemberFormItems::ChosenEntry(trainer->dropdown) >= 0;
    return e;
}

// A Trainer failure on a form without that list finds no outline and marks nothing; Report() still
// shows its message.
void MemberFormFields::Mark(Field field) const
{
    CustomOutline* outline = field == Field::FirstName            ? firstName->outline.data()
                             : field == Field::LastName           ? lastName->outline.data()
                             : field == Field::Password           ? password->outline.data()
                             : field == Field::Email              ? email->outline.data()
                             : field == Field::Program            ? program->outline.data()
                             : field == Field::Group              ? group->outline.data()
                             : field == Field::Trainer && trainer ? trainer->outline.data()
                                                                  : nullptr;
    if (outline) outline->OverrideColor(Palette::FieldError());
}

void MemberFormFields::ClearMarks() const
{
    for (CustomOutline* o :
         {firstName->outline.data(), lastName->outline.data(), password->outline.data(), email->outline.data(),
          program->outline.data(), group->outline.data(), trainer ? trainer->outline.data() : nullptr})
        if (o) o->RemoveColorOverride();
}

bool MemberFormFields::Report(const std::vector<CreateUserForm::Failure>& failures) const
{
    for (const CreateUserForm::Failure& f : failures) {
        Mark(f.field);
        Toasts::Show(NotificationType::ERROR, f.message, 8);
    }
    return !failures.empty();
}

void MemberFormFields::ShowCredentials(const std::optional<CreatedUserDataData>& data,
                                       const QString& shownPassword) const
{
    // Without data the default record overwrites the ID and link, so nothing from an earlier
    // member stays beside the new password.
    const CreatedUserDataData made = data.value_or(CreatedUserDataData{});
    credUserId->SetText(made.UserId);
    credPassword->SetText(shownPassword);
    credDownloadLink->SetText(made.DownloadUrl);
    credentials->setVisible(true);
}

bool MemberFormFields::Confirm(PopupConfirm* confirm, PopupManager* asking, const QString& text,
                               std::function<void()> agree)
{
    // On false, `agree` is dropped without being run, so the caller has to recover by itself.
    if (!confirm) return false;
    confirm->ShowPopup(text, WarningColor::Yellow, QStringLiteral("AGREE"), false, true, asking, true);
    OverAsking(confirm);
    confirm->OnContinue.AddListener(asking, std::move(agree));
    return true;
}

void MemberFormFields::ShowPage(QWidget* form, QWidget* import, Button* submit, int page)
{
    form->setVisible(page == 0);
    import->setVisible(page == 1);
    // Off the form, Return must not send the form (the file dialog's Return reaches it too).
    if (submit) {
        submit->setVisible(page == 0);
        submit->SetInteractable(page == 0);
    }
}

void MemberFormFields::OverAsking(PopupConfirm* confirm)
{
    // The dialog may have been made before the popup that asks; it goes on top of it.
    if (confirm && confirm->PopupWidget()) confirm->PopupWidget()->raise();
}
