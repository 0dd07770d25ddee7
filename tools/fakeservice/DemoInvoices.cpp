/*
 * Serves a fixed list of invoices, a drawn PDF of a single one, and two addresses that a client
 * can replace. Invoices builds the same array at each call, and both the list route and Pdf read
 * it, so the drawn document agrees with the list. The addresses live in one object shared by the
 * list and update routes under its mutex, so an accepted update shows in the next list reply.
 */
#include "tools/fakeservice/DemoInvoices.h"

#include "tools/fakeservice/FakeService.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <mutex>

namespace {
using Json = nlohmann::ordered_json;

// The discount type decides how the discount is meant: 0.1 "percent" on 1320 leaves 1188, and 50
// "amount" on 500 leaves 450. The number of users is text and may be empty or no number.
Json Item(const char* type, const char* name, double base, double discount, const char* discountType,
          const char* users)
{
    return Json{{"Type", type},     {"Frequency", 1},         {"Name", name},    {"BaseAmount", base},
                {"Discount", discount}, {"DiscountType", discountType}, {"NbOfUsers", users}};
}

// The rate is a fraction and the value the money charged: 0.05 on a subtotal of 1188 is 59.40.
Json Tax(const char* name, double rate, double value) { return Json{{"Name", name}, {"Rate", rate}, {"Value", value}}; }

// Nothing is computed or checked here, so whoever changes an item must also adjust the subtotal,
// taxes and amount. The amount is the subtotal plus the tax values: 1188 + 59.40 + 118.50 =
// 1365.90.
Json Invoice(const char* number, const char* date, double subtotal, double amount, const char* currency, Json items,
             Json taxes)
{
    return Json{{"InvoiceNumber", number}, {"InvoiceDate", date},     {"InvoiceSubtotal", subtotal},
                {"InvoiceAmount", amount}, {"InvoiceCurrency", currency}, {"Items", std::move(items)},
                {"Taxes", std::move(taxes)}};
}

// The lock guards the other three members, which start with these values at each Install.
struct Addresses {
    std::mutex lock;
    Json shipping{{"City", "Montreal"},     {"Code", "H2X 1Y4"},        {"CompanyName", "Northbridge Performance Lab"},
                  {"ContactName", "Olivia Chen"}, {"Country", "CA"},   {"Line1", "12 Peel St"},
                  {"Line2", "Suite 4"},     {"State", "QC"},            {"Telephone", "514-555-0101"}};
    Json billing{{"City", "Burlington"}, {"Code", "05401"}, {"CompanyName", "Northbridge Holdings"},
                 {"ContactName", ""},    {"Country", "US"}, {"Line1", "200 Main St"},
                 {"Line2", ""},          {"State", "VT"},   {"Telephone", ""}};
    // Only stored and sent back: setting it does not copy one address over the other.
    bool same = false;
};

// PDF bytes are binary and could not stand in a JSON string as they are.
std::string Base64(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// A refusal is told by Result and Message in the body, with no error status passed.
FakeReply Outcome(bool success, const std::string& message, const std::string& data = {})
{
    return FakeReply::Json(Json{{"Data", data}, {"Result", success ? "Success" : "Fail"}, {"Message", message}}.dump());
}

// Any currency other than "CAD" is shown as US dollars; 1365.9 in CAD becomes "CA$ 1365.90".
QString Money(const Json& invoice, double value)
{
    return QString::fromLatin1(invoice.value("InvoiceCurrency", "") == "CAD" ? "CA$ " : "US$ ") +
           QString::number(value, 'f', 2);
}
}

Json DemoInvoices::Invoices()
{
    return Json::array({
        Invoice("INV-2025-0003", "2025-03-31", 159.98, 159.98, "USD",
                Json::array({Item("monthly", "Team plan (monthly)", 49.99, 0.2, "percent", "4"),
                             Item("onetime", "Onboarding workshop", 120, 20, "AMOUNT", ""),
                             Item("Monthly", "Extra seats", 19.99, 0, "percent", "x")}),
                Json::array()),
        Invoice("INV-2024-0012", "2024-02-29", 1188, 1365.90, "CAD",
                Json::array({Item("yearly", "Clinic licence (yearly)", 1320, 0.1, "percent", "12")}),
                Json::array({Tax("GST", 0.05, 59.40), Tax("QST", 0.09975, 118.50)})),
        Invoice("INV-2025-0001", "2025-01-31", 49.99, 49.99, "USD",
                Json::array({Item("monthly", "Team plan (monthly)", 49.99, 0, "percent", "4")}), Json::array()),
        Invoice("INV-2024-0007", "2024-07-15", 450, 508.50, "CAD",
                Json::array({Item("onetime", "Assessment kit", 500, 50, "amount", "2"),
                             Item("monthly", "Coach add-on", 0, 0, "percent", "")}),
                Json::array({Tax("HST", 0.13, 58.50)})),
        Invoice("INV-2024-0009", "2024-09-30", 60, 67.20, "CAD",
                Json::array({Item("monthly", "Team plan (monthly)", 60, 0, "percent", "4")}),
                Json::array({Tax("GST", 0.05, 3), Tax("pst", 0.07, 4.20)})),
    });
}

std::string DemoInvoices::Pdf(const std::string& invoiceNumber)
{
    // Stays null when no number matches exactly; the empty string returned then is what the PDF
    // route takes as "not found".
    Json found;
    for (const Json& invoice : Invoices())
        if (invoice.value("InvoiceNumber", "") == invoiceNumber) found = invoice;
    if (found.is_null()) return {};
    // Drawing needs the one font engine; one document at a time.
    static std::mutex drawing;
    std::lock_guard<std::mutex> guard(drawing);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope sets the order of the ending: the painter goes first, then the writer,
        // and only then are the bytes read. Reading them inside the scope could give an unfinished
        // PDF.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 96 dots per inch, the coordinates below are 1/96 inch each, so the left edge of 60 is
        // 0.625 inch.
        writer.setResolution(96);
        writer.setTitle(QString::fromStdString("Invoice " + invoiceNumber));
        QPainter p(&writer);
        int y = 60;
        // Draws one line of text and moves y down by twice the font size: the heading of size 20
        // starts at 60, and the date follows at 100.
        const auto line = [&](const QString& text, int size = 11) {
            QFont font = p.font();
            font.setPixelSize(size);
            p.setFont(font);
            p.drawText(QRect(60, y, 600, size * 2), Qt::AlignLeft | Qt::AlignVCenter, text);
            y += size * 2;
        };
        line(QStringLiteral("INVOICE ") + QString::fromStdString(invoiceNumber), 20);
        line(QStringLiteral("Date: ") + QString::fromStdString(found.value("InvoiceDate", "")));
        y += 10;
        // Items show their price before discount, so the lines need not add up to the total.
        for (const Json& item : found["Items"])
            line(QString::fromStdString(item.value("Name", "")) + QStringLiteral("  ") +
                 Money(found, item.value("BaseAmount", 0.0)));
        for (const Json& tax : found["Taxes"])
            line(QString::fromStdString(tax.value("Name", "")) + QStringLiteral("  ") + Money(found, tax.value("Value", 0.0)));
        y += 10;
        line(QStringLiteral("Total: ") + Money(found, found.value("InvoiceAmount", 0.0)), 14);
    }
    return bytes.toStdString();
}

void DemoInvoices::Install(FakeService& service)
{
    auto addresses = std::make_shared<Addresses>();
    service.SetRoute(RouteKey::Exact("GET", "/api/Admin/GetInvoiceList"), [addresses](const RecordedRequest&) {
        // Held while the addresses are copied, so both of them and the flag come from the same
        // update.
        std::lock_guard<std::mutex> guard(addresses->lock);
        const Json data{{"List", Invoices()},
                        {"ShippingAddress", addresses->shipping},
                        {"BillingAddress", addresses->billing},
                        {"IsBillingSameAsShipping", addresses->same},
                        {"TaxNumbers", {{"GST", "812345678 RT0001"}, {"HST", ""}, {"PST", "1234567890 TQ0001"}}}};
        return FakeReply::Json(Json{{"Data", data}, {"Result", "Success"}, {"Message", ""}}.dump());
    });
    service.SetRoute(RouteKey::Exact("GET", "/api/Admin/GeneratePDFInvoice"), [](const RecordedRequest& request) {
        const std::string pdf = Pdf(request.QueryValue("invoiceId"));
        if (pdf.empty()) return Outcome(false, "This invoice could not be found.");
        return Outcome(true, "", Base64(pdf));
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateBillingShippingAddresses"),
                     [addresses](const RecordedRequest& request) {
                         // A malformed body gives a discarded value instead of an exception and is
                         // refused by the is_object test.
                         const Json body = Json::parse(request.body, nullptr, false);
                         if (!body.is_object() || !body.contains("ShippingAddress") || !body.contains("BillingAddress") ||
                             !body["ShippingAddress"].is_object() || !body["BillingAddress"].is_object())
                             return Outcome(false, "The addresses could not be read.");
                         // The checks all come before the first write, so a refused update leaves
                         // both stored addresses as they were.
                         for (const char* which : {"ShippingAddress", "BillingAddress"})
                             for (const char* key : {"CompanyName", "Line1"})
                                 if (body[which].value(key, "") == "Fail")
                                     return Outcome(false, "This address was refused.");
                         std::lock_guard<std::mutex> guard(addresses->lock);
                         // Each address is replaced whole: a field absent from the body is not
                         // kept from the old one.
                         addresses->shipping = body["ShippingAddress"];
                         addresses->billing = body["BillingAddress"];
                         addresses->same = body.value("IsBillingSameAsShipping", false);
                         return Outcome(true, "");
                     });
}
