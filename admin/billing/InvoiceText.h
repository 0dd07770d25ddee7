#pragma once
// The texts of the billing page worked out from the invoice records: years, month names, user
// counts, amounts with their currency prefix, the preview's title and billing period, and each
// line's and tax's texts. Plain functions, so the page, its tests and its benchmark share them.
#include "records/InvoiceRecords.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace InvoiceText {
// "CA$ " for "CAD", "US$ " for any other currency.
QString GetCurrencyFormat(const QString& currency);
// The invoice date read in the invariant culture; the minimum date (year 1) when it does not parse.
QDateTime InvoiceDate(const InvoiceListInfo& invoice);
int InvoiceYear(const InvoiceListInfo& invoice);
// The distinct years of the invoices, in the order they first occur.
QStringList Years(const std::vector<InvoiceListInfo>& invoices);
// The invoices of the year written as `yearText`, in list order.
std::vector<const InvoiceListInfo*> OfYear(const std::vector<InvoiceListInfo>& invoices, const QString& yearText);
// The sum of the items' user counts that parse as whole numbers.
int UsersSum(const InvoiceListInfo& invoice);
// A row's user count: empty on the trainee's page, "/" for 0 or less, else the number.
QString UsersText(int sum, bool isEndUser);
QString MonthName(const QDateTime& date, const QLocale& culture = QLocale());

struct Preview {
    QString title;        // "January 2025 INVOICE"
    QString headline;     // the total with "$"
    QString paymentDate;  // "January 31, 2025"
    QString period;       // "January 31, 2025 - February 27, 2025"
    bool showDiscount = false;
    bool anyYearly = false;
};
Preview PreviewOf(const InvoiceListInfo& invoice, const QLocale& culture = QLocale());

struct ItemLine {
    QString name, type, quantity, amount, discount, total;
};
ItemLine ItemLineOf(const InvoiceItem& item, const QString& prefix, const QLocale& culture = QLocale());
// Discount x 100 in 32-bit, at most 7 significant digits, then "%"; empty for 0.
QString DiscountPercent(float discount, const QLocale& culture = QLocale());
// "{name} ({rate x 100 with at most 15 significant digits}%)".
QString TaxLabel(const QString& name, double rate, const QLocale& culture = QLocale());

// The registration numbers shown under the taxes; an empty text is a hidden label.
struct TaxNumberLabels {
    QString gst, qst, hst;
};
TaxNumberLabels TaxNumberLabelsOf(const std::vector<InvoiceTax>& taxes, const ::TaxNumbers& numbers);
}
