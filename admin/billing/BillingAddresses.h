#pragma once
// The organisation's two addresses on the billing page: the display text of one, and the pair
// the address write sends when one of them was edited.
#include "records/OrgRequests.h"

#include <QString>
#include <optional>

enum class AddressType { Shipping = 0, Billing = 1 };

namespace BillingAddresses {
// "Unknown Address" without an address or with a blank state or postal code; otherwise its
// lines joined by "<br>", each as written (markup in a field shows as typed).
QString FormatAddress(const std::optional<InvoiceAddress>& address);

struct Pair {
    InvoiceAddress shipping, billing;
};
// What goes out after an edit: the edited address where it was edited (both with
// `isBillingSameAsShipping`), the stored one elsewhere. Shipping keeps the contact and
// telephone of whichever shipping address it is (the stored one's when billing was edited
// into both); billing never carries them.
Pair Merge(AddressType edited, const InvoiceAddress& address, bool isBillingSameAsShipping,
           const std::optional<InvoiceAddress>& storedShipping, const std::optional<InvoiceAddress>& storedBilling);
}
