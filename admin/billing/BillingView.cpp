/*
 * Builds the billing page's widget tree and joins it to the page object and the address popup.
 * Small helpers each describe one part, and binding stores the made widgets in a BillingView that
 * starts as a local of the factory. Once the tree fills the host, that view is moved into the page
 * object, which from then on holds the widget pointers. The error box, the invoice list and the
 * preview start hidden, and their texts start empty, so the page has to fill and show them.
 */
#include "admin/billing/BillingView.h"

#include "admin/billing/Billing.h"
#include "admin/billing/PopupChangeAddresses.h"
#include "admin/billing/PopupChangeAddressesView.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

namespace {
using namespace Builder;

// A small rotating icon for a wait. It is not hidden here, unlike the loader in an invoice row, so
// whoever holds the slot has to hide it when nothing is loading.
Item Spinner(const char* name, QPointer<QWidget>& slot)
{
    return Picture()
        .FixedSize(IconSize::S, IconSize::S)
        .Name(QString::fromLatin1(name))
        .With([](::Image* image) {
            image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
            Engine::AddComponent<LoadingIconRotation>(image);
        })
        .Bind(slot);
}

// One column heading of the preview. The share has to be the InvoiceColumns value its row cells
// use, or heading and values drift apart. A slot is passed just for the headings whose width or
// visibility changes later.
Item Header(const QString& text, int share, QPointer<QWidget>* slot = nullptr)
{
    Text header(text, TextStyles::CaptionStrong());
    header.Stretch(share);
    // Without a slot the heading stays fixed once built; nothing in the view points to it.
    if (slot) header.Bind(*slot);
    return header;
}

// A titled panel with an edit button and an empty wrapping text for the address. The label takes
// the given name and the button the same name plus "Edit", so "ShippingAddress" comes with
// "ShippingAddressEdit". Equal stretch gives the two cards the same share of their row.
Item AddressCard(const QString& title, const char* name, QPointer<Label>& text, QPointer<Button>& edit)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Text(title, TextStyles::SectionTitle()), Spacer(),
                     PushButton(QStringLiteral("EDIT"), ButtonStyles::Ghost()).Name(QString::fromLatin1(name) + "Edit").Bind(edit)},
                 Text(QString(), TextStyles::Body().WithWrap()).Name(QString::fromLatin1(name)).Bind(text), Spacer(1)})
        .Margins(Insets::Section)
        .Spacing(Space::S)
        .Stretch(1);
}

// The panel with the year dropdown, the error box and the invoices of a year. The box and the list
// are separate hidden columns with their own slots, so either can be shown without touching the
// other. For an end user the users heading is left blank but still made, which keeps its share of
// the width and the columns after it in place.
Item YearList(BillingView& v, bool isEndUser)
{
    // The heading shares 3, 3, 1 and 3 repeat those of BillingTableInvoice::Build: month, amount,
    // users and the button group. Spacing and margins are the same there too. A change on one side
    // needs the same change on the other, or the headings no longer stand over their values.
    return Card(SurfaceStyles::Panel(),
                {Row{Text(QStringLiteral("Invoices"), TextStyles::SectionTitle()), Spacer(),
                     Spinner("DropdownLoader", v.DropdownLoader),
                     DropdownList().Name("DropdownInvoices").FixedWidth(Sizes::ActionWidthWide).Bind(v.DropdownInvoices)}
                     .Spacing(Space::S),
                 Column{Text(QStringLiteral("Billing"), TextStyles::Label()).Name("ErrorTitle"),
                        Text(QString(), TextStyles::Error()).Name("ErrorText").Bind(v.ErrorText),
                        Row{PushButton(QStringLiteral("Try again"), ButtonStyles::Secondary()).Name("RetryButton").Bind(v.RetryButton),
                            Spacer()}}
                     .Spacing(Space::S)
                     .Visible(false)
                     .Name("ErrorBox")
                     .Bind(v.ErrorBox),
                 Column{Text(QString(), TextStyles::Subtitle()).Name("InvoiceListTitle").Bind(v.InvoiceListTitle),
                        Row{Text(QStringLiteral("MONTH"), TextStyles::CaptionStrong()).Stretch(3),
                            Text(QStringLiteral("AMOUNT"), TextStyles::CaptionStrong()).Stretch(3),
                            Text(isEndUser ? QString() : QStringLiteral("USERS"), TextStyles::CaptionStrong())
                                .Stretch(1)
                                .Bind(v.UsersHeader),
                            Spacer(3)}
                            .Spacing(Space::S)
                            .Margins(Insets::Chip),
                        List<BillingTableInvoice>(v.invoices, [](BillingTableInvoice& row) { return BillingTableInvoice::Build(row); })
                            .Spacing(Space::XS)
                            .Name("InvoiceListContent")
                            .Bind(v.InvoiceListContent)}
                     .Spacing(Space::S)
                     .Visible(false)
                     .Name("InvoiceList")
                     .Bind(v.InvoiceList),
                 Spacer(1)})
        .Margins(Insets::Section)
        .Spacing(Space::M)
        .Stretch(2);
}

// The panel for one invoice, from title and amount through dates, item lines, subtotal, taxes and
// total to the tax numbers. Its texts are blank and the whole panel is hidden until an invoice is
// chosen. Item and tax rows come from the view's row lists, so filling those lists is what creates
// lines here.
Item Preview(BillingView& v)
{
    using namespace InvoiceColumns;
    // The name and discount headings are bound because InvoiceColumns::ShowDiscount has to treat
    // them like the cells below. If it were called for the rows alone, an invoice without
    // discounts would have wide name cells under a narrow heading.
    return Card(SurfaceStyles::Panel(),
                {Row{Text(QString(), TextStyles::Heading()).Name("InvoiceDetailTitle").Bind(v.InvoiceDetailTitle), Spacer(),
                     Text(QString(), TextStyles::Display()).Name("TotalValue").Bind(v.TotalValue)},
                 Row{Column{Text(QStringLiteral("PAYMENT DATE"), TextStyles::CaptionStrong()),
                            Text(QString(), TextStyles::Body()).Name("RequiredPaymentDate").Bind(v.RequiredPaymentDate)}
                         .Spacing(Space::XS),
                     Space(Space::XL),
                     Column{Text(QStringLiteral("BILLING PERIOD"), TextStyles::CaptionStrong()),
                            Text(QString(), TextStyles::Body()).Name("EndBillCycleDate").Bind(v.EndBillCycleDate)}
                         .Spacing(Space::XS),
                     Spacer()},
                 Divider(),
                 Row{Header(QStringLiteral("ITEM"), Name, &v.ItemNameHeader), Header(QStringLiteral("TYPE"), Type),
                     Header(QStringLiteral("QTY"), Quantity), Header(QStringLiteral("AMOUNT"), Amount),
                     Header(QStringLiteral("DISCOUNT"), Discount, &v.ItemDiscountHeader), Header(QStringLiteral("TOTAL"), Total)}
                     .Spacing(Space::S),
                 // Only the lines in sight are made: an invoice may have hundreds.
                 Scroll{List<InvoiceItemRow>(v.items, [](InvoiceItemRow& row) { return InvoiceItemRow::Build(row); })
                            .Spacing(Space::XS)
                            .Windowed()
                            .Align(Qt::AlignTop)}
                     .Name("InvoiceItemContainer")
                     .Bind(v.ItemsScroll),
                 Divider(),
                 Row{Spacer(1), Text(QStringLiteral("Subtotal"), TextStyles::Body()), Space(Space::L),
                     Text(QString(), TextStyles::BodyStrong()).Name("Subtotal").Bind(v.Subtotal)},
                 List<InvoiceTaxItem>(v.taxes, [](InvoiceTaxItem& row) { return InvoiceTaxItem::Build(row); })
                     .Spacing(Space::XS)
                     .Name("TaxContainer"),
                 Row{Spacer(1), Text(QStringLiteral("Total"), TextStyles::SectionTitle()), Space(Space::L),
                     Text(QString(), TextStyles::SectionTitle()).Name("Total").Bind(v.Total)},
                 Column{Text(QString(), TextStyles::Caption()).Name("GSTNum").Bind(v.GSTNum),
                        Text(QString(), TextStyles::Caption()).Name("QSTNum").Bind(v.QSTNum),
                        Text(QString(), TextStyles::Caption()).Name("HSTNum").Bind(v.HSTNum)}
                     .Spacing(Space::XS),
                 Spacer(1)})
        .Margins(Insets::Section)
        .Spacing(Space::M)
        .Visible(false)
        .Name("InvoiceDetails")
        .Stretch(3)
        .Bind(v.InvoiceDetails);
}
}

// Builds the widgets first, then the popup, then the page object, because the page takes over a
// view whose slots are already bound. The popup goes into its own layer rather than into the
// scrolled page. The returned pointer is the page attached to the host.
Billing* BillingView::Create(QWidget* host, QWidget* popupLayer, bool isEndUser)
{
    // Filled through references while the tree is built, so it has to outlive the whole builder
    // expression below.
    BillingView v;
    QPointer<QWidget> addresses;
    Scroll{Column{Text(QStringLiteral("Billing"), TextStyles::Heading()),
                  Row{AddressCard(QStringLiteral("Shipping address"), "ShippingAddress", v.ShippingAddress, v.EditShippingButton),
                      AddressCard(QStringLiteral("Billing address"), "BillingAddress", v.BillingAddress, v.EditBillingButton),
                      Spinner("AddressLoader", v.AddressLoader)}
                      .Spacing(Space::L)
                      .Margins(0)
                      .Name("Addresses")
                      .Bind(addresses),
                  Column{YearList(v, isEndUser), Preview(v)}.Spacing(Space::L).Margins(0).Name("InvoiceSection").Bind(v.InvoiceSection),
                  Spacer(1)}
               .Spacing(Space::L)
               .Margins(0)}
        .Name("BillingPage")
        .Bind(v.root)
        .Fill(host);
    PopupChangeAddresses* popup = PopupChangeAddressesView::Create(popupLayer);
    // Read before the view is moved away; afterwards the local view can no longer be relied on for
    // its root.
    QWidget* root = v.root;
    auto* page = new Billing(std::move(v), isEndUser);
    // The layout helper sits on the page's root widget, while the page itself is attached to the
    // host around it.
    page->SectionLayout = Engine::AddComponent<LayoutHelper>(root);
    page->UpdateAddressPopup = popup;
    // The popup and the page point at each other, so both have to exist before either link can be
    // set.
    popup->BillingPage = page;
    // Comes after the links, so that anything attaching sets off already finds the popup and the
    // layout helper in place.
    Engine::AttachComponent(host, page);
    return page;
}
