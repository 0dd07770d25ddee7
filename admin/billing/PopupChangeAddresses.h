#pragma once
// The popup that edits the shipping or the billing address of the billing page: the fields
// trimmed, the country from the packaged list and, for Canada and the United States, the
// province or state from its list (a free-text state elsewhere). The first missing required
// field is reported; a refused or failed save keeps the popup open with what was typed.
#include "admin/billing/BillingAddresses.h"
#include "admin/billing/PopupChangeAddressesView.h"
#include "engine/core/Task.h"
#include "records/CountryData.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <optional>
#include <vector>

class Billing;

class PopupChangeAddresses : public PopupManager {
public:
    explicit PopupChangeAddresses(PopupChangeAddressesView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupChangeAddressesView view;
    QPointer<Billing> BillingPage;
    AddressType ChangeType = AddressType::Shipping;

    using PopupManager::ShowPopup;
    void ShowPopup(AddressType type, const std::optional<InvoiceAddress>& address, bool isBillingSameAsShipping);
    void OnCountryChanged(int value);
    void FillStates(const std::vector<Utils::State>& states, const QString& selectedState);
    void ResetFields() override;
    void PostSubmit(bool isSuccess);
    // The address the fields hold now, as it would be sent.
    InvoiceAddress ReadAddress() const;
    // The first required field left blank, or none.
    static std::optional<QString> FirstMissing(AddressType type, const InvoiceAddress& address);
    bool IsStatePickerShown() const;

protected:
    void Submit() override;

private:
    void ShowStatePicker(bool on);
    Task Save(InvoiceAddress address, bool isBillingSameAsShipping);
};
