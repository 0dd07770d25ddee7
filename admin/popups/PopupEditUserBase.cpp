#include "admin/popups/PopupEditUserBase.h"

#include "admin/popups/PopupCreateUserView.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toasts/NotificationsManager.h"

void PopupEditUserBase::ResetShared(MemberFieldView& first, MemberFieldView& last, MemberFieldView& emailUpdate,
                                    MemberFieldView& email, MemberFieldView& id)
{
    for (MemberFieldView* f : {&first, &last, &emailUpdate}) {
        f->input->SetText(QString());
        if (f->outline) f->outline->RemoveColorOverride();
    }
    email.input->SetText(QString());
    id.input->SetText(QString());
}

bool PopupEditUserBase::CheckNames(MemberFieldView& first, MemberFieldView& last)
{
    bool ok = true;
    const auto check = [&ok](MemberFieldView& field, const char* message) {
        if (!field.input->Text().trimmed().isEmpty()) return;
        field.outline->OverrideColor(Palette::FieldError());
        NotificationsManager::ShowNotification(NotificationType::ERROR, QString::fromUtf8(message), 8);
        ok = false;
    };
    check(first, "Please enter user's first name");
    check(last, "Please enter user's last name");
    return ok;
}
