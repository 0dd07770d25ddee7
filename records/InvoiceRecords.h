#pragma once
// The organisation's invoices as "Admin/GetInvoiceList" returns them, with the addresses and
// tax registration numbers they are shown with. InvoiceAddress is the address write's record
// too (OrgRequests.h).
#include "records/Envelopes.h"
#include "records/JsonMapping.h"
#include "records/OrgRequests.h"

#include <QString>
#include <optional>
#include <vector>

struct InvoiceItem {
    QString Type;  // "onetime", "monthly" or "yearly", any letter case
    int Frequency = 0;
    QString Name;
    float BaseAmount = 0;
    float Discount = 0;    // an amount, or a fraction (0.15 is 15 %)
    QString DiscountType;  // "amount" (any case) for an amount, anything else for a fraction
    QString NbOfUsers;     // the users the line covers, as text
    APP_FIELDS(Type, Frequency, Name, BaseAmount, Discount, DiscountType, NbOfUsers)
};

struct InvoiceTax {
    QString Name;  // a GST, PST, QST or HST label
    double Rate = 0;  // a fraction: 0.05 is 5 %
    float Value = 0;
    APP_FIELDS(Name, Rate, Value)
};

struct InvoiceListInfo {
    QString InvoiceNumber;
    QString InvoiceDate;  // a date text the invariant culture parses
    float InvoiceSubtotal = 0;
    float InvoiceAmount = 0;
    QString InvoiceCurrency;  // "CAD" or "USD"
    std::vector<InvoiceItem> Items;
    std::vector<InvoiceTax> Taxes;
    APP_FIELDS(InvoiceNumber, InvoiceDate, InvoiceSubtotal, InvoiceAmount, InvoiceCurrency, Items, Taxes)
};

struct TaxNumbers {
    QString GST;
    QString HST;
    QString PST;  // also the QST number
    APP_FIELDS(GST, HST, PST)
};

struct InvoiceListData {
    std::vector<InvoiceListInfo> List;  // in the service's order
    std::optional<InvoiceAddress> ShippingAddress;
    std::optional<InvoiceAddress> BillingAddress;
    bool IsBillingSameAsShipping = false;
    ::TaxNumbers TaxNumbers;
    APP_FIELDS(List, ShippingAddress, BillingAddress, IsBillingSameAsShipping, TaxNumbers)
};

struct InvoiceList : ServiceReply<InvoiceListData> {};

APP_JSON_DECLARE(InvoiceItem, InvoiceTax, InvoiceListInfo, TaxNumbers, InvoiceListData, InvoiceList)
