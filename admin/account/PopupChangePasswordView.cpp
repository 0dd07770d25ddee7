/*
 * Builds the password popup's widgets under the overlay and attaches the component that runs them.
 * The builder fills a local view with pointers to the widgets, the three fields then get their
 * outlines, and the finished view moves into the component, which keeps it for its lifetime.
 * CANCEL and CHANGE are tied to the popup frame by their Cancels and Submits marks, so no click
 * handlers are set here.
 */
#include "admin/account/PopupChangePasswordView.h"

#include "admin/account/PopupChangePassword.h"
#include "admin/popups/MemberFormItems.h"
#include "ui/builder/Popup.h"

PopupChangePassword* PopupChangePasswordView::Create(QWidget* overlay)
{
    using namespace Builder;
    using MemberFormItems::FieldRow;
    PopupChangePasswordView v;
    v.frame = Popup(QStringLiteral("Change password"),
                    {FieldRow(QStringLiteral("Current password"), QStringLiteral("Enter your current password"),
                              v.CurrentPasswordInput, "CurrentPasswordInput", true),
                     FieldRow(QStringLiteral("New password"), QStringLiteral("Enter a new password"),
                              v.NewPasswordInput, "NewPasswordInput", true),
                     FieldRow(QStringLiteral("Confirm new password"), QStringLiteral("Enter the new password again"),
                              v.NewPasswordConfirmInput, "NewPasswordConfirmInput", true),
                     Text(QStringLiteral("At least 8 characters, with capital and lowercase letters and a number or a "
                                         "symbol."),
                          TextStyles::Caption().WithWrap())},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("CHANGE"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupChangePassword"))
                  .Width(PopupWidth::M)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Make(overlay);
    // PopupChangePassword::ResetFields uses each field's outline without a null check, so a field
    // added to the popup needs its outline here too.
    for (MemberFieldView* f : {&v.CurrentPasswordInput, &v.NewPasswordInput, &v.NewPasswordConfirmInput})
        MemberFormItems::AddOutline(*f);
    // Read before the move: the order in which call arguments are evaluated is not fixed, and v
    // must not be read once moved from.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupChangePassword>(root, std::move(v));
}
