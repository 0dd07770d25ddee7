/*
 * Builds and fills the three kinds of row on the billing page: a listed invoice, an item line and
 * a tax line. A row's Build binds its labels to the row's own fields, and the fill method then
 * writes into them, so Build has to come first. Clicks on a listed invoice run through the row to
 * the actions given by the page. Item lines share their column widths with the heading through
 * InvoiceColumns.
 */
#include "admin/billing/InvoiceRows.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

#include <QBoxLayout>

namespace {
using namespace Builder;

// An empty label with its share of the row, bound to the slot that is filled later.
Text Cell(QPointer<Label>& slot, int share, const TextStyle& style = TextStyles::Body())
{
    Text cell(QString(), style);
    cell.Stretch(share).Bind(slot);
    return cell;
}

// A stretch factor belongs to the parent's box layout, not to the cell. A missing cell, one
// without a parent or one in another kind of layout is passed over.
void SetShare(QWidget* cell, int share)
{
    if (!cell || !cell->parentWidget()) return;
    if (auto* box = qobject_cast<QBoxLayout*>(cell->parentWidget()->layout())) box->setStretchFactor(cell, share);
}
}

void InvoiceColumns::ShowDiscount(QWidget* name, QWidget* discount, bool show)
{
    // Name takes 4 of 13 shares with the discount shown and 4 + 2 = 6 without it. The total stays
    // 13, so the other columns keep their proportions.
    SetShare(name, show ? Name : Name + Discount);
    if (discount) discount->setVisible(show);
}

// Sets the row's two text colours as well as its widgets; SetSelected depends on both. The loader
// shares a stack with the download button, so one can take the other's place without shifting the
// row.
Builder::Item BillingTableInvoice::Build(BillingTableInvoice& row)
{
    row.NormalTextColor = Palette::Text();
    row.SelectedTextColor = Palette::TextOnAccent();
    return Stack{Picture().Color(Palette::Accent()).Radius(Radius::S).Visible(false).Bind(row.SelectedBackground),
                 Row{Cell(row.Month, 3, TextStyles::BodyStrong()), Cell(row.Amount, 3), Cell(row.NumberOfUsers, 1),
                     Row{Spacer(),
                     PushButton(QStringLiteral("PREVIEW"), ButtonStyles::Secondary()).Name("PreviewButton").Bind(row.PreviewButton),
                     Stack{PushButton(QStringLiteral("DOWNLOAD"), ButtonStyles::Secondary()).Name("DownloadButton").Bind(row.DownloadButton),
                           Picture()
                               .FixedSize(IconSize::S, IconSize::S)
                               .Align(Qt::AlignCenter)
                               .Name("Loader")
                               .Visible(false)
                               .With([](::Image* image) {
                                   image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                                   Engine::AddComponent<LoadingIconRotation>(image);
                               })
                               .Bind(row.Loader)}}
                         .Spacing(Space::S)
                         .Margins(0)
                         .Stretch(3)}
                     .Spacing(Space::S)
                     .Margins(Insets::Chip)}
        .Name("InvoiceListItem")
        .Bind(row.root);
}

// Puts the row back to a neutral state for an invoice: not selected, not loading, with new
// actions. It can be called again on the same row, as nothing of the previous invoice stays
// behind.
void BillingTableInvoice::FillInfo(const QString& month, float amount, const QString& users, const QString& invoiceID,
                                   const QString& currency, std::function<void(BillingTableInvoice&)> downloadAction,
                                   std::function<void(BillingTableInvoice&)> previewAction)
{
    Month->SetText(month);
    Amount->SetText(Extensions::ToCurrency(amount, currency));
    NumberOfUsers->SetText(users);
    InvoiceID = invoiceID;
    SetSelected(false);
    SetLoaderActive(false);
    OnClickPreview = std::move(previewAction);
    OnClickDownload = std::move(downloadAction);
    // Without this, filling a row twice would leave two listeners and one click would run the
    // action twice.
    PreviewButton->onClick.RemoveAllListeners();
    DownloadButton->onClick.RemoveAllListeners();
    // The listeners capture this row's address, so the row must stay where it is in memory while
    // its buttons can be clicked.
    PreviewButton->onClick.AddListener(PreviewButton, [this] { ClickPreview(); });
    DownloadButton->onClick.AddListener(DownloadButton, [this] { ClickDownload(); });
}

void BillingTableInvoice::SetSelected(bool selected)
{
    SelectedBackground->setVisible(selected);
    for (Label* label : {Month.data(), Amount.data(), NumberOfUsers.data()})
        label->SetColor(selected ? SelectedTextColor : NormalTextColor);
    // The selected invoice is already the one previewed, so its preview button is switched off.
    PreviewButton->SetInteractable(!selected);
}

void BillingTableInvoice::SetLoaderActive(bool active)
{
    Loader->setVisible(active);
    // Hidden while the loader turns, which also keeps a second download from being started by a
    // click.
    DownloadButton->setVisible(!active);
}

void BillingTableInvoice::ClickPreview()
{
    // An empty std::function throws when called; a row without an action ignores the click
    // instead.
    if (OnClickPreview) OnClickPreview(*this);
}

void BillingTableInvoice::ClickDownload()
{
    if (OnClickDownload) OnClickDownload(*this);
}

Builder::Item InvoiceItemRow::Build(InvoiceItemRow& row)
{
    using namespace InvoiceColumns;
    Text name = Cell(row._name, Name, TextStyles::BodyStrong());
    name.Truncate();  // one height for every line of the windowed list
    return Row{std::move(name), Cell(row._type, Type), Cell(row._quantity, Quantity), Cell(row._amount, Amount),
               Cell(row._discount, Discount), Cell(row._total, Total)}
        .Spacing(Space::S)
        .FixedHeight(Sizes::ListRow)
        .Name("InvoiceItem");
}

// The texts are worked out by InvoiceText::ItemLineOf; here they are just placed.
void InvoiceItemRow::Init(const InvoiceItem& itemInfo, bool isShowDiscount, const QString& currency)
{
    const InvoiceText::ItemLine line = InvoiceText::ItemLineOf(itemInfo, currency);
    _name->SetText(line.name);
    _type->SetText(line.type);
    _quantity->SetText(line.quantity);
    _amount->SetText(line.amount);
    _discount->SetText(line.discount);
    _total->SetText(line.total);
    // Set on every fill, in both directions, so a row filled earlier for an invoice with other
    // columns is put right.
    InvoiceColumns::ShowDiscount(_name, _discount, isShowDiscount);
}

Builder::Item InvoiceTaxItem::Build(InvoiceTaxItem& row)
{
    return Row{Spacer(1), Text(QString(), TextStyles::Body()).Bind(row._label), Space(Space::L),
               Text(QString(), TextStyles::BodyStrong()).Bind(row._value)}
        .Name("InvoiceTax");
}

// The rate is a fraction: "GST" with 0.05 reads "GST (5%)". The value is an amount of money, not a
// rate.
void InvoiceTaxItem::Init(const QString& name, double rate, float value, const QString& currency)
{
    _label->SetText(InvoiceText::TaxLabel(name, rate));
    _value->SetText(Extensions::ToCurrency(value, currency));
}
