/*
 * Collects a new address and passes it to the owner given at opening, which does the actual work
 * and reports back through a callback. That answer goes to PostSubmit, which closes the popup on
 * success and leaves it open otherwise.
 */
#include "admin/popups/PopupChangeEmail.h"

#include "ui/theme/ThemePalette.h"

// The base is initialised first, so it reads the frame before the view is moved.
PopupChangeEmail::PopupChangeEmail(PopupChangeEmailView built) : PopupManager(built.frame), view(std::move(built)) {}

void PopupChangeEmail::ShowPopup(Owner owner, bool dimBehind)
{
    _owner = std::move(owner);
    // Set at each opening, because callers that share the popup may differ in whether they want
    // the fade.
    if (view.frame.scrim) view.frame.scrim->setVisible(dimBehind);
    PopupManager::ShowPopup();
    ResetFields();
    // It opens over the popup that asks, whichever was made first.
    if (QWidget* widget = PopupWidget()) widget->raise();
}

void PopupChangeEmail::ResetFields()
{
    PopupManager::ResetFields();
    MarkAddress(false);
    view.EmailInput.input->SetText(QString());
}

void PopupChangeEmail::MarkAddress(bool invalid)
{
    if (!view.EmailInput.outline) return;
    if (invalid) view.EmailInput.outline->OverrideColor(Palette::FieldError());
    else view.EmailInput.outline->RemoveColorOverride();
}

QString PopupChangeEmail::Address() const { return view.EmailInput.input->Text(); }

void PopupChangeEmail::Submit()
{
    // With no owner there is nobody to send the address, so the submit ends at once as not
    // successful.
    if (!_owner) {
        PostSubmit(false);
        return;
    }
    StartTask(_owner(Address(), [this](bool changed) { PostSubmit(changed); }));
}

void PopupChangeEmail::PostSubmit(bool isSuccess)
{
    PopupManager::PostSubmit();
    if (isSuccess) CancelFlow(true);
}
