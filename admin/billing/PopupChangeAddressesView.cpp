/*
 * Builds the address popup's widgets under the overlay and attaches the PopupChangeAddresses
 * component that drives them. Each Bind ties a widget to a pointer in one local view struct, which
 * is moved into the component once the frame is made. Texts that depend on the address type start
 * empty and are set when the popup is shown.
 */
#include "admin/billing/PopupChangeAddressesView.h"

#include "admin/billing/PopupChangeAddresses.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

namespace {
using namespace Builder;

// The equal stretch factor lets two labelled controls in one Row share its width evenly.
Item Labelled(const QString& label, Item control)
{
    return Column{Text(label, TextStyles::Label()), std::move(control)}.Spacing(Space::XS).Stretch(1);
}

Item TextField(const QString& label, const char* name, QPointer<InputField>& slot)
{
    return Labelled(label, Field(Styles::Field(), QString()).Name(QString::fromLatin1(name)).Bind(slot));
}
}

PopupChangeAddresses* PopupChangeAddressesView::Create(QWidget* overlay)
{
    PopupChangeAddressesView v;
    // The contact and telephone fields are bound as one row, so that a single call hides both for
    // billing. The state list and the free-text field lie in one Stack under the same label, since
    // only one of them is shown at a time. The loader row starts hidden and appears while a save
    // runs.
    Item body =
        Column{Row{TextField(QStringLiteral("Contact name"), "Addr_ContactName", v.Addr_ContactName),
                   TextField(QStringLiteral("Telephone"), "Addr_Telephone", v.Addr_Telephone)}
                   .Spacing(Space::S)
                   .Name("ContactAndPhoneRow")
                   .Bind(v.ContactAndPhoneRow),
               TextField(QStringLiteral("Company name (optional)"), "Addr_CompanyName", v.Addr_CompanyName),
               TextField(QStringLiteral("Address line 1"), "Addr_Line1", v.Addr_Line1),
               TextField(QStringLiteral("Address line 2 (optional)"), "Addr_Line2", v.Addr_Line2),
               Row{TextField(QStringLiteral("City"), "Addr_City", v.Addr_City),
                   TextField(QStringLiteral("Postal code"), "Addr_PostalCode", v.Addr_PostalCode)}
                   .Spacing(Space::S),
               Row{Labelled(QStringLiteral("Country"), DropdownList().Name("Addr_Country").Bind(v.Addr_Country)),
                   Labelled(QStringLiteral("Province or state"),
                            Stack{DropdownList().Name("Addr_State").Bind(v.Addr_State),
                                  Field(Styles::Field(), QString()).Name("Addr_StateInput").Bind(v.Addr_StateInput)})}
                   .Spacing(Space::S),
               Row{Switch(QString()).Name("Addr_SameAs").Bind(v.Addr_SameAs),
                   Text(QString(), TextStyles::Body()).Name("Addr_SameAsLabel").Bind(v.Addr_SameAsLabel), Spacer()}
                   .Spacing(Space::S),
               Row{Spacer(), Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted()), Spacer()}
                   .Name("Addr_Loader")
                   .Visible(false)
                   .Bind(v.Addr_Loader)}
            .Spacing(Space::S);
    // The title is a bound label of its own, because its wording changes with the address type at
    // each opening. The view must stay where it is until Make has run, as the items were given
    // references to its members.
    v.frame = Popup(QString(), {Text(QString(), TextStyles::PopupTitle()).Name("Addr_Title").Bind(v.Addr_Title), std::move(body)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupChangeAddresses"))
                  .Width(PopupWidth::XL)
                  .Spacing(Space::S)
                  .Make(overlay);
    // The root is copied out first, so that it does not depend on when the view is moved from.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupChangeAddresses>(root, std::move(v));
}
