#pragma once
// The rows of the billing page: one invoice of the year's list (month, amount, users, preview
// and download), one line of the preview and one tax line. Each is the row view a ListRows
// keeps; the page fills them.
#include "admin/billing/InvoiceText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/builder/BuilderItem.h"

#include <QColor>
#include <QPointer>
#include <functional>

struct BillingTableInvoice {
    QPointer<QWidget> root;
    QPointer<Label> Month, Amount, NumberOfUsers;
    QPointer<Button> PreviewButton, DownloadButton;
    QPointer<QWidget> SelectedBackground, Loader;
    QColor NormalTextColor, SelectedTextColor;
    QString InvoiceID;
    std::function<void(BillingTableInvoice&)> OnClickPreview, OnClickDownload;

    static Builder::Item Build(BillingTableInvoice& row);
    void FillInfo(const QString& month, float amount, const QString& users, const QString& invoiceID,
                  const QString& currency, std::function<void(BillingTableInvoice&)> downloadAction,
                  std::function<void(BillingTableInvoice&)> previewAction);
    void SetSelected(bool selected);
    void SetLoaderActive(bool active);
    void ClickPreview();
    void ClickDownload();
};

struct InvoiceItemRow {
    QPointer<Label> _name, _type, _quantity, _amount, _discount, _total;
    static Builder::Item Build(InvoiceItemRow& row);
    // Without the discount column the name cell takes the discount cell's share.
    void Init(const InvoiceItem& itemInfo, bool isShowDiscount, const QString& currency);
};

struct InvoiceTaxItem {
    QPointer<Label> _label, _value;
    static Builder::Item Build(InvoiceTaxItem& row);
    void Init(const QString& name, double rate, float value, const QString& currency);
};

// The column shares of the preview's lines and their header.
namespace InvoiceColumns {
inline constexpr int Name = 4, Type = 2, Quantity = 1, Amount = 2, Discount = 2, Total = 2;
// Sets the name cell's and the discount cell's shares in the row that holds them.
void ShowDiscount(QWidget* name, QWidget* discount, bool show);
}
