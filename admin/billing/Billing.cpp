/*
 * Loads the invoice list and drives the page from that stored copy: the years fill the dropdown, a
 * year fills the rows, and a row fills the preview or starts a PDF download. The network work sits
 * in BillingCalls, whose coroutines hold the page weakly and report back through its methods.
 * Those reports clear _loading and isDownloading, which allow one list request and one download at
 * a time, so every way out must reach them while the page lives. Address edits arrive through
 * SubmitUpdateAddresses and, once accepted, are written into the same copy.
 */
#include "admin/billing/Billing.h"

#include "admin/AdminStore.h"
#include "admin/billing/PopupChangeAddresses.h"
#include "admin/popups/MemberFormItems.h"
#include "core/Extensions.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/APIUtils.h"
#include "core/shims/OpenURL.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/SavedDocuments.h"
#include "ui/theme/Metrics.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr float kToastSeconds = 8;

void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, kToastSeconds); }

// A task started on the store is not tied to the page, so a download can finish after the page has
// gone; without a store the owner has to run it.
void RunOnStore(Behaviour* owner, Task task)
{
    if (AdminStorePort::IsInstalled()) AdminStorePort::Get().RunTask(std::move(task));
    else owner->StartTask(std::move(task));
}

// The decoded file, or nothing for a text that is not strict Base64 or holds no bytes.
std::optional<QByteArray> DecodePdf(const QString& data)
{
    // Abort mode rejects a text with foreign characters, where the default would skip them and
    // return damaged bytes.
    const auto decoded = QByteArray::fromBase64Encoding(data.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return decoded.decoded;
}

bool InFolder(const QString& path, const QString& folder)
{
    // Only the direct parent counts, and it is compared as text: a file in a subfolder is not in
    // the folder.
    return QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath();
}
}

struct BillingCalls {
    static Task List(QPointer<Billing> page)
    {
        const ApiResult<InvoiceList> reply = co_await APIUtils::Get<InvoiceList>(QStringLiteral("Admin/GetInvoiceList"));
        if (!page) co_return;
        if (!reply) {
            page->ListFailed(QString());  // the runner has shown its toast
            co_return;
        }
        if (!reply.Value().IsSuccess()) {
            Toast(NotificationType::ERROR, reply.Value().Message);
            page->ListFailed(reply.Value().Message);
            co_return;
        }
        page->ShowInvoices(reply.Value().Data);
    }

    // The file is saved and opened even when the page has gone meanwhile: the user asked for it.
    static Task Download(QPointer<Billing> page, QString invoiceID)
    {
        const ApiResult<GenericResponse> reply =
            co_await APIUtils::Get<GenericResponse>(QStringLiteral("Admin/GeneratePDFInvoice&invoiceId=") + invoiceID);
        // Comes before any check of the reply, so that every outcome below frees the page for the
        // next download.
        if (page) page->DownloadEnded(invoiceID);
        if (!reply) co_return;  // the runner's toast
        if (!reply.Value().IsSuccess()) {
            Toast(NotificationType::ERROR, reply.Value().Message);
            co_return;
        }
        const std::optional<QByteArray> pdf = DecodePdf(reply.Value().Data);
        if (!pdf) {
            qWarning().noquote() << "The PDF of invoice" << invoiceID << "is not Base64 or empty; nothing saved";
            Toast(NotificationType::ERROR, Billing::UnreadablePdfText);
            co_return;
        }
        const Result<QString> saved = SavedDocuments::Save(Billing::InvoiceFileName(invoiceID), *pdf);
        if (!saved) {
            qWarning().noquote() << "The invoice could not be saved:" << saved.Error();
            Toast(NotificationType::ERROR, Billing::NotSavedText);
            co_return;
        }
        OpenURL::OpenStatic(saved.Value());
        // The file may have landed in another folder, so the toast names the real one unless it is
        // Downloads.
        if (InFolder(saved.Value(), AppFolders::DownloadsFolder())) Toast(NotificationType::SUCCESS, Billing::SavedText);
        else
            Toast(NotificationType::SUCCESS, QStringLiteral("The Downloads folder could not take the invoice; it has been saved to ") +
                                                 QDir::toNativeSeparators(QFileInfo(saved.Value()).absolutePath()) +
                                                 QStringLiteral("."));
    }
};

// Everything but ASCII letters, digits, "-" and "_" is dropped, so no slash or dot of the number
// reaches the file name: "INV/2024 #7" gives "VXO-Invoice-INV20247.pdf".
QString Billing::InvoiceFileName(const QString& invoiceNumber)
{
    QString kept;
    for (const QChar c : invoiceNumber)
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')) kept += c;
    return QStringLiteral("VXO-Invoice-") + kept + QStringLiteral(".pdf");
}

void Billing::OnEnable()
{
    // A second pass would add the button listeners again and reload the list, so the setup runs
    // once.
    if (_started) return;
    _started = true;
    view.EditShippingButton->onClick.AddListener(this, [this] { EditShippingAddress(); });
    view.EditBillingButton->onClick.AddListener(this, [this] { EditBillingAddress(); });
    view.RetryButton->onClick.AddListener(this, [this] { LoadList(); });
    view.DropdownInvoices->onValueChanged.RemoveAllListeners();
    view.DropdownInvoices->onValueChanged.AddListener(this, [this](int value) { OnYearDropdownChange(value); });
    LoadList();
}

void Billing::LoadList()
{
    // A retry during a running request is ignored; ListFailed or ShowInvoices opens the way again.
    if (_loading) return;
    _loading = true;
    view.InvoiceDetails->setVisible(false);
    view.InvoiceList->setVisible(false);
    view.ErrorBox->setVisible(false);
    if (OrgShippingAddress) OrgShippingAddress->SetText(QString());
    if (OrgBillingAddress) OrgBillingAddress->SetText(QString());
    view.AddressLoader->setVisible(true);
    view.DropdownLoader->setVisible(true);
    view.DropdownInvoices->setEnabled(false);
    view.DropdownInvoices->ClearOptions();
    // The edit buttons stay off after a failed list too, since only ShowInvoices turns them on.
    view.EditShippingButton->SetInteractable(false);
    view.EditBillingButton->SetInteractable(false);
    RunOnStore(this, BillingCalls::List(this));
}

void Billing::ListFailed(const QString& message)
{
    _loading = false;
    view.DropdownLoader->setVisible(false);
    view.AddressLoader->setVisible(false);
    view.ErrorText->SetText(message.trimmed().isEmpty() ? ListErrorText : ListErrorText + QStringLiteral(" ") + message);
    view.ErrorBox->setVisible(true);
}

void Billing::ShowInvoices(InvoiceListData data)
{
    _loading = false;
    view.DropdownLoader->setVisible(false);
    invoicePreviewed = nullptr;
    invoicesList = std::move(data);
    // Reads invoicesList without a test, so it comes after the assignment above.
    ShowAddresses();
    view.AddressLoader->setVisible(false);
    view.EditShippingButton->SetInteractable(true);
    view.EditBillingButton->SetInteractable(true);
    MemberFormItems::FillList(view.DropdownInvoices, QStringLiteral("Select a year"), InvoiceText::Years(invoicesList->List));
    view.DropdownInvoices->setEnabled(true);
}

void Billing::ShowAddresses()
{
    const QString shipping = FormatAddress(invoicesList->ShippingAddress);
    const QString billing = FormatAddress(invoicesList->BillingAddress);
    view.ShippingAddress->SetText(shipping);
    view.BillingAddress->SetText(billing);
    if (OrgShippingAddress) OrgShippingAddress->SetText(shipping);
    if (OrgBillingAddress) OrgBillingAddress->SetText(billing);
}

void Billing::OnYearDropdownChange(int value)
{
    // Index 0 is no year, so with two years listed the values 1 and 2 pass.
    if (!invoicesList || value <= 0 || std::size_t(value) >= view.DropdownInvoices->Options().size()) return;  // the placeholder
    const QString year = view.DropdownInvoices->Options()[std::size_t(value)].text;
    view.InvoiceListTitle->SetText(year);
    // The rows are about to be filled anew, so the old row pointer could stand for another
    // invoice.
    invoicePreviewed = nullptr;
    // These pointers lead into invoicesList and hold only until that list is replaced; the click
    // handlers set below capture none of them and go by the row instead.
    const std::vector<const InvoiceListInfo*> listed = InvoiceText::OfYear(invoicesList->List, year);
    _invoiceRows.Fill(listed, [this](BillingTableInvoice& row, const InvoiceListInfo* invoice) {
        row.FillInfo(InvoiceText::MonthName(InvoiceText::InvoiceDate(*invoice)), invoice->InvoiceAmount,
                     InvoiceText::UsersText(InvoiceText::UsersSum(*invoice), IsEndUser), invoice->InvoiceNumber,
                     GetCurrencyFormat(invoice->InvoiceCurrency), [this](BillingTableInvoice& r) { DownloadInvoice(r); },
                     [this](BillingTableInvoice& r) { DisplayDropdownInvoice(r); });
    });
    view.InvoiceList->setVisible(true);
    view.InvoiceDetails->setVisible(false);
    if (SectionLayout) SectionLayout->RefreshLayoutBoth();
}

// Finds the invoice by the row's number and takes the first match; with none, the preview stays as
// it was.
void Billing::DisplayDropdownInvoice(BillingTableInvoice& invoiceData)
{
    if (!invoicesList) return;
    const InvoiceListInfo* invoice = nullptr;
    for (const InvoiceListInfo& i : invoicesList->List)
        if (i.InvoiceNumber == invoiceData.InvoiceID) {
            invoice = &i;
            break;
        }
    if (!invoice) return;
    const QString prefix = GetCurrencyFormat(invoice->InvoiceCurrency);
    for (Label* label : {view.GSTNum.data(), view.QSTNum.data(), view.HSTNum.data()}) label->setVisible(false);
    // Unmark first, then mark: a second click on the same row then leaves it selected.
    if (invoicePreviewed) invoicePreviewed->SetSelected(false);
    invoiceData.SetSelected(true);
    invoicePreviewed = &invoiceData;

    const InvoiceText::Preview preview = InvoiceText::PreviewOf(*invoice);
    view.TotalValue->SetText(preview.headline);
    view.RequiredPaymentDate->SetText(preview.paymentDate);
    view.InvoiceDetailTitle->SetText(preview.title);
    InvoiceColumns::ShowDiscount(view.ItemNameHeader, view.ItemDiscountHeader, preview.showDiscount);
    const bool showDiscount = preview.showDiscount;
    const int lines = _itemRows.Fill(invoice->Items, [showDiscount, prefix](InvoiceItemRow& row, const InvoiceItem& item) {
        row.Init(item, showDiscount, prefix);
    });
    // Three items give a box three rows high and twelve give one of VisibleLines rows, which is 8;
    // the rest is reached by scrolling.
    view.ItemsScroll->setFixedHeight(std::min(lines, VisibleLines) * (Sizes::ListRow + Space::XS) + Space::S);
    _taxRows.Fill(invoice->Taxes, [&](InvoiceTaxItem& row, const InvoiceTax& tax) { row.Init(tax.Name, tax.Rate, tax.Value, prefix); });
    const InvoiceText::TaxNumberLabels numbers = InvoiceText::TaxNumberLabelsOf(invoice->Taxes, invoicesList->TaxNumbers);
    const auto number = [](Label* label, const QString& text) {
        label->SetText(text);
        label->setVisible(!text.isEmpty());
    };
    number(view.GSTNum, numbers.gst);
    number(view.QSTNum, numbers.qst);
    number(view.HSTNum, numbers.hst);
    view.Subtotal->SetText(Extensions::ToCurrency(invoice->InvoiceSubtotal, prefix));
    view.Total->SetText(Extensions::ToCurrency(invoice->InvoiceAmount, prefix));
    view.EndBillCycleDate->SetText(preview.period);
    view.InvoiceDetails->setVisible(true);
    if (SectionLayout) SectionLayout->RefreshLayoutBoth();
}

void Billing::DownloadInvoice(BillingTableInvoice& invoice)
{
    // One download at a time for the whole page: a click on another row does nothing until
    // DownloadEnded.
    if (isDownloading) return;
    isDownloading = true;
    invoice.SetLoaderActive(true);
    RunOnStore(this, BillingCalls::Download(this, invoice.InvoiceID));
}

void Billing::DownloadEnded(const QString& invoiceID)
{
    isDownloading = false;
    // Rows are matched by invoice id, since another year may have been chosen meanwhile and the
    // clicked row may show a different invoice or none.
    for (int i = 0; i < view.invoices.Count(); ++i)
        if (BillingTableInvoice* row = view.invoices.At(i); row && row->InvoiceID == invoiceID) row->SetLoaderActive(false);
}

void Billing::EditShippingAddress()
{
    // Without a loaded list there is no address to start from, so the click does nothing.
    if (!invoicesList || !UpdateAddressPopup) return;
    UpdateAddressPopup->ShowPopup(AddressType::Shipping, invoicesList->ShippingAddress, invoicesList->IsBillingSameAsShipping);
}

void Billing::EditBillingAddress()
{
    if (!invoicesList || !UpdateAddressPopup) return;
    UpdateAddressPopup->ShowPopup(AddressType::Billing, invoicesList->BillingAddress, invoicesList->IsBillingSameAsShipping);
}

Task Billing::SubmitUpdateAddresses(AddressType type, InvoiceAddress address, bool isBillingSameAsShipping,
                                    std::function<void(bool)> callback)
{
    // Ties the coroutine to the page, so the members used after the wait below still exist when it
    // resumes.
    co_await EndWith(this);
    DataEditManager* hub = DataEditManager::Instance();
    if (!invoicesList || !hub) {
        // The callback hears of the failure even when nothing was sent, so its caller is not left
        // waiting.
        if (callback) callback(false);
        co_return;
    }
    // Both addresses go out together, built from the edited one and the stored copy; the pair is
    // kept because the same two are stored on success.
    const BillingAddresses::Pair sent = BillingAddresses::Merge(type, address, isBillingSameAsShipping,
                                                                invoicesList->ShippingAddress, invoicesList->BillingAddress);
    using O = DataEditManager::WriteOutcome;
    const auto outcome = co_await AwaitWrite<O, QString>([&](auto done) {
        return hub->EditAddressInfoOutcome(sent.shipping, sent.billing, isBillingSameAsShipping, done);
    });
    // An empty outcome means that no answer came, which counts as not saved.
    const bool saved = outcome && std::get<0>(*outcome) == O::Success;
    if (saved) {
        Toast(NotificationType::SUCCESS, AddressesSavedText);
        AddressesSaved(sent.shipping, sent.billing, isBillingSameAsShipping);
    } else if (outcome && std::get<0>(*outcome) == O::Refused) {
        Toast(NotificationType::ERROR, AddressesErrorText);
        // The service's own words go only to the log; the user reads the fixed text.
        qWarning().noquote() << "EditAddressInfo error: " + std::get<1>(*outcome);
    }
    // A failed request (or none at all) has had the runner's toast: the popup only comes back.
    if (callback) callback(saved);
}

void Billing::AddressesSaved(const InvoiceAddress& shipping, const InvoiceAddress& billing, bool same)
{
    if (!invoicesList) return;
    // What was sent becomes the stored copy without a new request, so the next edit starts from
    // it.
    invoicesList->ShippingAddress = shipping;
    invoicesList->BillingAddress = billing;
    invoicesList->IsBillingSameAsShipping = same;
    ShowAddresses();
}
