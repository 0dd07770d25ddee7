/*
 * Builds the e-mail popup's widgets under the overlay, then adds the popup component to their root
 * and hands it the finished view. The order matters: the widgets must exist before the outline and
 * the component can use them.
 */
#include "admin/popups/PopupChangeEmailView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupChangeEmail.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

PopupChangeEmail* PopupChangeEmailView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupChangeEmailView v;
    v.frame = Popup(QStringLiteral("Change e-mail"),
                    {FieldRow(QStringLiteral("New e-mail"), QStringLiteral("Enter the new e-mail"), v.EmailInput,
                              "EmailUpdateInput")},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("CHANGE"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupChangeEmail"))
                  .Width(PopupWidth::M)
                  .TitleStyle(TextStyles::PopupTitle())
                  .ActionMinimumWidth(Sizes::ActionWidth)
                  .Make(overlay);
    // This outline is the one MarkAddress colours when an address is refused.
    AddOutline(v.EmailInput);
    // Read before the call, since the view is moved in the same argument list as the root is used.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupChangeEmail>(root, std::move(v));
}
