#pragma once
// The billing page: the organisation's (or, on the trainee dashboard, the trainee's own)
// invoices one year at a time, a preview of one, the download of its PDF, and the shipping
// and billing addresses with their edit popup. The list is read once, when the page is first
// shown; a list that cannot be read says so on the page with "Try again".
#include "admin/billing/BillingAddresses.h"
#include "admin/billing/BillingView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/InvoiceRecords.h"
#include "ui/layout/LayoutHelper.h"

#include <QPointer>
#include <functional>
#include <optional>

class PopupChangeAddresses;

class Billing : public Behaviour {
    Q_OBJECT
public:
    static constexpr int VisibleLines = 8;  // the preview's lines in sight before it scrolls
    static inline const QString SavedText = QStringLiteral("The invoice has been saved to your Downloads folder.");
    static inline const QString UnreadablePdfText =
        QStringLiteral("The invoice file could not be read. Please try again later.");
    static inline const QString NotSavedText = QStringLiteral("The invoice could not be saved.");
    static inline const QString ListErrorText = QStringLiteral("Your invoices could not be loaded.");
    static inline const QString AddressesSavedText = QStringLiteral("Your addresses have been updated successfully");
    static inline const QString AddressesErrorText = QStringLiteral("An error occuring while updating your addresses");

    Billing(BillingView built, bool isEndUser)
        : view(std::move(built)), IsEndUser(isEndUser), _invoiceRows(view.invoices), _itemRows(view.items), _taxRows(view.taxes)
    {}
    const BillingView view;
    const bool IsEndUser;
    QPointer<PopupChangeAddresses> UpdateAddressPopup;
    QPointer<LayoutHelper> SectionLayout;  // the page's layout, rebuilt after a list or a preview
    // The same two texts elsewhere on the dashboard (the settings page), when it has them.
    QPointer<Label> OrgShippingAddress, OrgBillingAddress;

    void LoadList();
    // Shows the invoices and addresses of a list reply; no year is chosen yet.
    void ShowInvoices(InvoiceListData data);
    void OnYearDropdownChange(int value);
    void DisplayDropdownInvoice(BillingTableInvoice& invoiceData);
    void DownloadInvoice(BillingTableInvoice& invoice);
    void EditShippingAddress();
    void EditBillingAddress();
    // Sends the edited address merged with the stored one; `callback` hears whether the
    // service took them. The caller starts the task; it ends with this page.
    Task SubmitUpdateAddresses(AddressType type, InvoiceAddress address, bool isBillingSameAsShipping,
                               std::function<void(bool)> callback);
    static QString FormatAddress(const std::optional<InvoiceAddress>& address)
    {
        return BillingAddresses::FormatAddress(address);
    }
    static QString GetCurrencyFormat(const QString& currency) { return InvoiceText::GetCurrencyFormat(currency); }
    // "VXO-Invoice-" + the identifier's letters, digits, "-" and "_" + ".pdf".
    static QString InvoiceFileName(const QString& invoiceNumber);

    const std::optional<InvoiceListData>& Invoices() const { return invoicesList; }
    bool IsDownloading() const { return isDownloading; }
    bool IsLoading() const { return _loading; }
    BillingTableInvoice* Previewed() const { return invoicePreviewed; }

protected:
    void OnEnable() override;

private:
    friend struct BillingCalls;
    void ListFailed(const QString& message);
    void ShowAddresses();
    void DownloadEnded(const QString& invoiceID);
    void AddressesSaved(const InvoiceAddress& shipping, const InvoiceAddress& billing, bool same);

    std::optional<InvoiceListData> invoicesList;
    bool isDownloading = false;
    bool _loading = false;
    bool _started = false;
    BillingTableInvoice* invoicePreviewed = nullptr;
    ListRows<BillingTableInvoice> _invoiceRows;  // the view's lists, filled here
    ListRows<InvoiceItemRow> _itemRows;
    ListRows<InvoiceTaxItem> _taxRows;  // a row of view.invoices, shown while the year's list is
};
