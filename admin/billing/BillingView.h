#pragma once
// The billing page's widgets: the two addresses with their edit buttons, the year list with
// its invoices, the error line with "Try again", and the preview of one invoice.
#include "admin/billing/InvoiceRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"

#include <QPointer>

class Billing;
class PopupChangeAddresses;

struct BillingView {
    QPointer<QWidget> root;
    // Addresses.
    QPointer<Label> ShippingAddress, BillingAddress;
    QPointer<Button> EditShippingButton, EditBillingButton;
    QPointer<QWidget> AddressLoader;
    // The year's list.
    QPointer<::Dropdown> DropdownInvoices;  // option 0 is the placeholder
    QPointer<QWidget> DropdownLoader;
    QPointer<QWidget> InvoiceList, InvoiceListContent;
    QPointer<Label> InvoiceListTitle, UsersHeader;
    ListRows<BillingTableInvoice> invoices;
    // A list that could not be read.
    QPointer<QWidget> ErrorBox;
    QPointer<Label> ErrorText;
    QPointer<Button> RetryButton;
    // The preview.
    QPointer<QWidget> InvoiceDetails, InvoiceSection;
    QPointer<Label> InvoiceDetailTitle, TotalValue, RequiredPaymentDate, EndBillCycleDate;
    QPointer<QWidget> ItemNameHeader, ItemDiscountHeader;
    QPointer<QWidget> ItemsScroll;  // as tall as the lines, up to Billing::VisibleLines
    ListRows<InvoiceItemRow> items;
    ListRows<InvoiceTaxItem> taxes;
    QPointer<Label> Subtotal, Total, GSTNum, QSTNum, HSTNum;

    // The page into `host`, its address popup into `popupLayer`; `isEndUser` for the trainee's
    // own invoices (no user counts, no addresses to edit there).
    static Billing* Create(QWidget* host, QWidget* popupLayer, bool isEndUser);
};
