/*
 * Formats an organisation address as display lines and works out the shipping and billing pair to
 * send after one of them was edited. The two jobs are independent and keep no state. The pair is
 * put together first, stripped of billing contact details next, and freed of null texts last.
 */
#include "admin/billing/BillingAddresses.h"

#include "engine/widgets/RichText.h"

namespace BillingAddresses {

QString FormatAddress(const std::optional<InvoiceAddress>& address)
{
    if (!address || address->State.trimmed().isEmpty() || address->Code.trimmed().isEmpty())
        return QStringLiteral("Unknown Address");
    const InvoiceAddress& a = *address;
    const QString br = QStringLiteral("<br>");
    // Only a field that could read as markup is wrapped, so plain addresses join as they are.
    const auto text = [](const QString& s) { return s.contains(QLatin1Char('<')) ? RichText::Literal(s) : s; };
    // The company name heads the address; the contact name stands in when it is blank.
    QString out = text(a.CompanyName.trimmed().isEmpty() ? a.ContactName : a.CompanyName) + br + text(a.Line1) + br;
    if (!a.Line2.trimmed().isEmpty()) out += text(a.Line2) + br;
    // State "QC", code "H1A 1A1" and country "Canada" give "QC H1A 1A1, Canada".
    out += text(a.City) + br + text(a.State.trimmed()) + QStringLiteral(" ") + text(a.Code.trimmed()) +
           QStringLiteral(", ") + text(a.Country) + br;
    if (!a.Telephone.trimmed().isEmpty()) out += text(a.Telephone);
    return out;
}

namespace {
// Every field as a text, never null: the service gets "" for an empty one.
InvoiceAddress Filled(InvoiceAddress a)
{
    // The pointers reach into the by-value parameter, so the caller's address keeps its nulls.
    for (QString* field : {&a.City, &a.Code, &a.CompanyName, &a.ContactName, &a.Country, &a.Line1, &a.Line2, &a.State,
                           &a.Telephone})
        if (field->isNull()) *field = QStringLiteral("");
    return a;
}
}

Pair Merge(AddressType edited, const InvoiceAddress& address, bool isBillingSameAsShipping,
           const std::optional<InvoiceAddress>& storedShipping, const std::optional<InvoiceAddress>& storedBilling)
{
    const InvoiceAddress shippingBefore = storedShipping.value_or(InvoiceAddress{});
    Pair out;
    if (edited == AddressType::Shipping) {
        out.shipping = address;
        out.billing = isBillingSameAsShipping ? address : storedBilling.value_or(InvoiceAddress{});
    } else {
        out.billing = address;
        out.shipping = isBillingSameAsShipping ? address : shippingBefore;
        // Has to follow the assignment above, which may have copied the billing address whole.
        out.shipping.ContactName = shippingBefore.ContactName;
        out.shipping.Telephone = shippingBefore.Telephone;
    }
    // Cleared after both branches, since either can copy a contact into billing.
    out.billing.ContactName.clear();
    out.billing.Telephone.clear();
    return {Filled(out.shipping), Filled(out.billing)};
}
}
