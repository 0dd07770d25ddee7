/*
 * Lays out the family popup and attaches its component. Title and description are bound labels in
 * the body, because their texts depend on each showing and PopupSubAccounts::ShowPopup sets them.
 * The address list is given just a recipe for a row; rows appear when ShowPopup fills the
 * container with a count. The LATER button is bound rather than marked as cancelling, and
 * PopupSubAccounts::Start gives it its click handler.
 */
#include "admin/account/PopupSubAccountsView.h"

#include "admin/account/PopupSubAccounts.h"
#include "ui/builder/Popup.h"

// The index counts from 0 and the label from 1, so index 2 reads "Invite User #3:".
void SubAccountField::Init(int index) { _label->SetText(QStringLiteral("Invite User #%1:").arg(index + 1)); }

PopupSubAccounts* PopupSubAccountsView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupSubAccountsView v;
    v.frame = Popup(QString(),
                    {Text(QString(), TextStyles::PopupTitle().WithWrap()).Name("SubAccountsTitle").Bind(v._title),
                     Text(QString(), TextStyles::BodyMuted().WithWrap()).Name("SubAccountsDescription").Bind(v._description),
                     List<SubAccountField>(v._subAccountFieldsContainer,
                                           [](SubAccountField& f) {
                                               // Describes one row and binds its widgets to that
                                               // row's own SubAccountField, which is how ShowPopup
                                               // can reach the label and input of each row.
                                               return Column{Text(QString(), TextStyles::Label()).Bind(f._label),
                                                             Field(Styles::Field(), QStringLiteral("E-mail address"))
                                                                 .Name("SubAccountEmailInput")
                                                                 .Bind(f.EmailInput)}
                                                   .Spacing(Space::XS)
                                                   .Name("SubAccountField")
                                                   .Bind(f.root);
                                           })
                         .Spacing(Space::M)},
                    {PushButton(QStringLiteral("LATER"), ButtonStyles::Secondary()).Name("LaterButton").Bind(v._buttonLater),
                     PushButton(QStringLiteral("SEND INVITATIONS"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupSubAccounts"))
                  .Width(PopupWidth::M)
                  .Make(overlay);
    // Taken before v is moved into the component, as the move and the read must not share one
    // call.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupSubAccounts>(root, std::move(v));
}
