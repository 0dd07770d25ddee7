#pragma once
// The address popup's widgets: company, contact and telephone (shipping only), two lines,
// city, postal code, the country list, the province or state list or its free-text field, and
// the same-address switch.
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupChangeAddresses;

struct PopupChangeAddressesView {
    PopupFrameView frame;
    QPointer<QWidget> Addr_Loader;
    QPointer<Label> Addr_Title;
    QPointer<InputField> Addr_CompanyName, Addr_ContactName, Addr_Telephone, Addr_Line1, Addr_Line2, Addr_City,
        Addr_PostalCode, Addr_StateInput;
    QPointer<::Dropdown> Addr_Country, Addr_State;
    QPointer<Toggle> Addr_SameAs;
    QPointer<Label> Addr_SameAsLabel;
    QPointer<QWidget> ContactAndPhoneRow;

    static PopupChangeAddresses* Create(QWidget* overlay);
};
