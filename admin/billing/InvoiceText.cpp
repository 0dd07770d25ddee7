/*
 * Turns invoice records into the texts of the billing page and groups them by year. The date is
 * parsed in one place, and the years, the year filter and the preview all build on it, so they
 * agree on where an invoice belongs. Totals and periods are computed from the record before being
 * formatted in the given locale. Nothing is stored between calls.
 */
#include "admin/billing/InvoiceText.h"

#include "core/Extensions.h"

#include <QSet>

namespace {
// Works on its own copy of the locale; the option is added to those already set.
QLocale NoGrouping(QLocale culture)
{
    culture.setNumberOptions(culture.numberOptions() | QLocale::OmitGroupSeparator);
    return culture;
}

QString DateText(const QDateTime& date, const QLocale& culture)
{
    return culture.toString(date.date(), QStringLiteral("MMMM dd, yyyy"));
}
}

namespace InvoiceText {

// Any currency other than exactly "CAD" gets the US prefix, an empty one included.
QString GetCurrencyFormat(const QString& currency)
{
    return currency == QLatin1String("CAD") ? QStringLiteral("CA$ ") : QStringLiteral("US$ ");
}

QDateTime InvoiceDate(const InvoiceListInfo& invoice)
{
    QDateTime date;
    Extensions::TryToDateTime(invoice.InvoiceDate, date);  // the minimum date when it fails
    return date;
}

int InvoiceYear(const InvoiceListInfo& invoice) { return InvoiceDate(invoice).date().year(); }

// Years come in the order they first appear, without sorting: invoices of 2024, 2024 and 2023 give
// "2024", "2023".
QStringList Years(const std::vector<InvoiceListInfo>& invoices)
{
    QStringList years;
    QSet<int> seen;
    for (const InvoiceListInfo& invoice : invoices) {
        const int year = InvoiceYear(invoice);
        if (seen.contains(year)) continue;
        seen.insert(year);
        years.push_back(QString::number(year));
    }
    return years;
}

// The pointers lead into the given vector and hold just as long as it is neither changed nor
// destroyed. The text has to match the plain digits made by Years; any other text, such as a
// placeholder, yields an empty list.
std::vector<const InvoiceListInfo*> OfYear(const std::vector<InvoiceListInfo>& invoices, const QString& yearText)
{
    std::vector<const InvoiceListInfo*> listed;
    for (const InvoiceListInfo& invoice : invoices)
        if (QString::number(InvoiceYear(invoice)) == yearText) listed.push_back(&invoice);
    return listed;
}

int UsersSum(const InvoiceListInfo& invoice)
{
    int sum = 0;
    for (const InvoiceItem& item : invoice.Items) {
        bool ok = false;
        // A blank or non-numeric count is skipped, so "3", "n/a" and "2" add up to 5.
        const int users = item.NbOfUsers.trimmed().toInt(&ok);
        if (ok) sum += users;
    }
    return sum;
}

QString UsersText(int sum, bool isEndUser)
{
    if (isEndUser) return {};
    return sum <= 0 ? QStringLiteral("/") : QString::number(sum);
}

QString MonthName(const QDateTime& date, const QLocale& culture)
{
    // The standalone form, because some languages inflect a month name when it stands beside a
    // day.
    return culture.standaloneMonthName(date.date().month(), QLocale::LongFormat);
}

// The flags start from Preview's own defaults and are only ever switched on, so one discounted
// item brings in the discount column and one yearly item makes the whole period a year.
Preview PreviewOf(const InvoiceListInfo& invoice, const QLocale& culture)
{
    Preview p;
    p.headline = Extensions::ToCurrency(invoice.InvoiceAmount, QStringLiteral("$"), culture);
    const QDateTime date = InvoiceDate(invoice);
    p.paymentDate = DateText(date, culture);
    p.title = culture.toString(date.date(), QStringLiteral("MMMM yyyy")) + QStringLiteral(" INVOICE");
    for (const InvoiceItem& item : invoice.Items) {
        if (item.Discount != 0) p.showDiscount = true;
        if (item.Type.toLower() == QLatin1String("yearly")) p.anyYearly = true;
    }
    const QDate start = date.date();
    // The last day is included, hence the step back: from March 1, 2024 a monthly period ends on
    // March 31, 2024 and a yearly one on February 28, 2025.
    const QDate end = (p.anyYearly ? start.addYears(1) : start.addMonths(1)).addDays(-1);
    p.period = p.paymentDate + QStringLiteral(" - ") + culture.toString(end, QStringLiteral("MMMM dd, yyyy"));
    return p;
}

QString DiscountPercent(float discount, const QLocale& culture)
{
    if (discount == 0) return {};
    const float percent = discount * 100.0f;  // 32-bit, as the service reckons it
    // Seven significant digits hide the 32-bit rounding, so a discount of 0.15 reads "15%".
    return NoGrouping(culture).toString(double(percent), 'g', 7) + QStringLiteral("%");
}

ItemLine ItemLineOf(const InvoiceItem& item, const QString& prefix, const QLocale& culture)
{
    ItemLine line;
    line.name = item.Name;
    line.quantity = item.NbOfUsers.trimmed().isEmpty() ? QStringLiteral("n/a") : item.NbOfUsers;
    line.amount = Extensions::ToCurrency(item.BaseAmount, prefix, culture);
    float total = 0;
    // The type decides what the number means. With a base of 100, an "amount" discount of 15 takes
    // off 15 and leaves 85; otherwise 0.15 is a fraction and also leaves 85.
    if (item.DiscountType.toLower() == QLatin1String("amount")) {
        line.discount = item.Discount == 0 ? QString() : Extensions::ToCurrency(item.Discount, prefix, culture);
        total = item.BaseAmount - item.Discount;
    } else {
        line.discount = DiscountPercent(item.Discount, culture);
        total = item.BaseAmount * (1.0f - item.Discount);
    }
    line.total = Extensions::ToCurrency(total, prefix, culture);
    const QString type = item.Type.toLower();
    // Whatever is neither monthly nor yearly, a blank type included, is shown as one-time.
    line.type = type == QLatin1String("monthly")  ? QStringLiteral("Monthly")
                : type == QLatin1String("yearly") ? QStringLiteral("Yearly")
                                                  : QStringLiteral("One-Time");
    return line;
}

QString TaxLabel(const QString& name, double rate, const QLocale& culture)
{
    // The rate is a double, so 15 digits can be shown: 0.09975 gives "9.975%".
    return QStringLiteral("%1 (%2%)").arg(name, NoGrouping(culture).toString(rate * 100.0, 'g', 15));
}

// A label is filled when the invoice has such a tax and its number is not blank. Names are matched
// by part and in capitals, so one tax can fill several labels, and a later match replaces an
// earlier one.
TaxNumberLabels TaxNumberLabelsOf(const std::vector<InvoiceTax>& taxes, const ::TaxNumbers& numbers)
{
    TaxNumberLabels labels;
    for (const InvoiceTax& tax : taxes) {
        const QString name = tax.Name.toUpper();
        if (name.contains(QLatin1String("GST")) && !numbers.GST.trimmed().isEmpty())
            labels.gst = QStringLiteral("GST: #") + numbers.GST;
        // PST and QST share one number and one label, so the tax's own name goes in front to tell
        // them apart.
        if ((name.contains(QLatin1String("PST")) || name.contains(QLatin1String("QST"))) &&
            !numbers.PST.trimmed().isEmpty())
            labels.qst = name + QStringLiteral(": #") + numbers.PST;
        if (name.contains(QLatin1String("HST")) && !numbers.HST.trimmed().isEmpty())
            labels.hst = QStringLiteral("HST: #") + numbers.HST;
    }
    return labels;
}
}
