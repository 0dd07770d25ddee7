// The billing page's texts from the invoice records: years, users, amounts, the preview's
// title and period, the lines' discounts and totals, the tax labels and numbers, the file name.
#include "admin/billing/Billing.h"
#include "admin/billing/InvoiceText.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Locales are passed in by name, so the expected month names and decimal signs do not depend on
// the machine.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kDe(QLocale::German, QLocale::Germany);

// The date stays text, as in the service's records, so a test can also pass one that cannot be
// read.
InvoiceListInfo Dated(const QString& date, std::vector<InvoiceItem> items = {})
{
    InvoiceListInfo i;
    i.InvoiceDate = date;
    i.Items = std::move(items);
    return i;
}

// The defaults give a line without price, discount or users, so a test names only what it is
// about. A discount is a fraction such as 0.2 for 20%, or a sum of money when the type is
// "amount".
InvoiceItem Item(const QString& type, float base = 0, float discount = 0, const QString& discountType = {},
                 const QString& users = {})
{
    InvoiceItem item;
    item.Type = type;
    item.Name = "Line";
    item.BaseAmount = base;
    item.Discount = discount;
    item.DiscountType = discountType;
    item.NbOfUsers = users;
    return item;
}
}

TEST(InvoiceText, YearsInFirstOccurrenceOrderWithAnUnreadableDateAsYearOne)
{
    // 2025 occurs twice but is listed once, and "?" cannot be read as a date, so it counts as year
    // 1.
    const std::vector<InvoiceListInfo> invoices{Dated("2025-03-31"), Dated("2024-02-29"), Dated("2025-01-31"), Dated("?")};
    EXPECT_EQ(InvoiceText::Years(invoices), QStringList({"2025", "2024", "1"}));
    EXPECT_EQ(InvoiceText::OfYear(invoices, "2025").size(), 2u);
    // Filtering has to treat an unreadable date as Years does; otherwise choosing "1" would list
    // nothing.
    EXPECT_EQ(InvoiceText::OfYear(invoices, "1").size(), 1u);
    // Here the older year comes first, which shows that the order follows the input and is not
    // sorted.
    EXPECT_EQ(InvoiceText::Years({Dated("2023-05-01"), Dated("2024-05-01"), Dated("2023-06-01")}), QStringList({"2023", "2024"}));
}

TEST(InvoiceText, UsersSumOnlyWholeNumbers)
{
    const struct {
        QStringList counts;
        bool endUser;
        QString shown;
    } rows[] = {
        {{"4", "x", ""}, false, "4"},
        {{"2", "3", "many"}, false, "5"},
        {{"x", ""}, false, "/"},
        {{"-2"}, false, "/"},
        {{"4"}, true, ""},  // the trainee's own page shows no counts
    };
    for (const auto& row : rows) {
        InvoiceListInfo invoice;
        for (const QString& c : row.counts) invoice.Items.push_back(Item("monthly", 0, 0, {}, c));
        // "2", "3" and "many" give 5, because the unreadable count is skipped. With nothing
        // usable, as for "x" or "-2", the text is "/".
        EXPECT_EQ(InvoiceText::UsersText(InvoiceText::UsersSum(invoice), row.endUser), row.shown) << row.counts.join(",").toStdString();
    }
}

TEST(InvoiceText, CurrencyPrefix)
{
    EXPECT_EQ(InvoiceText::GetCurrencyFormat("CAD"), "CA$ ");
    EXPECT_EQ(InvoiceText::GetCurrencyFormat("USD"), "US$ ");
    // The code matches by exact case, and whatever is not "CAD" gets the US prefix. The closing
    // space is part of the prefix, so an amount can follow directly.
    EXPECT_EQ(InvoiceText::GetCurrencyFormat("cad"), "US$ ");
    EXPECT_EQ(InvoiceText::GetCurrencyFormat(""), "US$ ");
}

TEST(InvoiceText, PreviewTitleAndBillingPeriod)
{
    const struct {
        const char* date;
        const char* type;
        const char* title;
        const char* period;
    } rows[] = {
        {"2025-01-31", "monthly", "January 2025 INVOICE", "January 31, 2025 - February 27, 2025"},
        {"2024-02-29", "YEARLY", "February 2024 INVOICE", "February 29, 2024 - February 27, 2025"},
        {"2024-03-15", "yearly", "March 2024 INVOICE", "March 15, 2024 - March 14, 2025"},
        {"2024-03-15", "monthly", "March 2024 INVOICE", "March 15, 2024 - April 14, 2024"},
        {"2024-03-15", "onetime", "March 2024 INVOICE", "March 15, 2024 - April 14, 2024"},
    };
    for (const auto& row : rows) {
        // The end is the date plus one year for a yearly line, in any case of letters, or plus one
        // month for the other types here, less one day. March 15, 2024 gives March 14, 2025 or
        // April 14, 2024. February 29 plus a year is clamped to February 28, so that period ends
        // on the 27th.
        const InvoiceText::Preview p = InvoiceText::PreviewOf(Dated(row.date, {Item(row.type)}), kUs);
        EXPECT_EQ(p.title, row.title) << row.date;
        EXPECT_EQ(p.period, row.period) << row.date << row.type;
    }
    InvoiceListInfo invoice = Dated("2025-01-31", {Item("monthly", 49.99f, 0.2f)});
    // The headline rounds to two decimals and groups thousands: 1365.9 becomes "$1,365.90".
    invoice.InvoiceAmount = 1365.9f;
    const InvoiceText::Preview p = InvoiceText::PreviewOf(invoice, kUs);
    EXPECT_EQ(p.headline, "$1,365.90");
    EXPECT_TRUE(p.showDiscount);
    EXPECT_FALSE(InvoiceText::PreviewOf(Dated("2025-01-31", {Item("monthly", 10)}), kUs).showDiscount);
    EXPECT_EQ(InvoiceText::MonthName(InvoiceText::InvoiceDate(invoice), kUs), "January");
    // The month's language follows the locale passed in, not the default one.
    EXPECT_EQ(InvoiceText::MonthName(InvoiceText::InvoiceDate(invoice), kDe), "Januar");
}

TEST(InvoiceText, ItemLinesInThirtyTwoBitArithmetic)
{
    // An empty discount type works like "percent": 10 less 0.125 of it is 8.75, shown as "12.5%".
    // With "amount", the discount is subtracted: 120 - 20 = 100. A zero discount gives an empty
    // text, not "0%". An unknown type such as "weekly" reads "One-Time", and a blank quantity
    // reads "n/a", while "x" is shown as it is.
    const struct {
        InvoiceItem item;
        QLocale culture;
        const char* type;
        const char* quantity;
        const char* discount;
        const char* total;
    } rows[] = {
        {Item("monthly", 49.99f, 0.2f, "percent", "4"), kUs, "Monthly", "4", "20%", "US$ 39.99"},
        {Item("monthly", 49.99f, 0.2f, "percent", "4"), kDe, "Monthly", "4", "20%", "US$ 39,99"},
        {Item("onetime", 120, 20, "AMOUNT", ""), kUs, "One-Time", "n/a", "US$ 20.00", "US$ 100.00"},
        {Item("Yearly", 100, 15, "amount", " "), kUs, "Yearly", "n/a", "US$ 15.00", "US$ 85.00"},
        {Item("weekly", 100, 0.15f, "", "2"), kUs, "One-Time", "2", "15%", "US$ 85.00"},
        {Item("MONTHLY", 19.99f, 0, "percent", "x"), kUs, "Monthly", "x", "", "US$ 19.99"},
        {Item("monthly", 10, 0, "amount", "1"), kUs, "Monthly", "1", "", "US$ 10.00"},
        {Item("monthly", 10, 0.125f, "", "1"), kUs, "Monthly", "1", "12.5%", "US$ 8.75"},
    };
    for (const auto& row : rows) {
        // The result is rounded only for display: 49.99 less 20% is 39.992, shown as "39.99", or
        // "39,99" in German.
        const InvoiceText::ItemLine line = InvoiceText::ItemLineOf(row.item, "US$ ", row.culture);
        EXPECT_EQ(line.type, row.type) << row.item.Type.toStdString();
        EXPECT_EQ(line.quantity, row.quantity);
        EXPECT_EQ(line.discount, row.discount) << row.item.Discount;
        EXPECT_EQ(line.total, row.total) << row.item.BaseAmount;
    }
}

TEST(InvoiceText, TaxLabelsAndRegistrationNumbers)
{
    EXPECT_EQ(InvoiceText::TaxLabel("HST", 0.13, kUs), "HST (13%)");
    EXPECT_EQ(InvoiceText::TaxLabel("pst", 0.07, kUs), "pst (7%)");
    // The rate is a fraction, shown as a percentage with as many decimals as it needs: 0.09975
    // gives 9.975, and 0.13 gives 13.
    EXPECT_EQ(InvoiceText::TaxLabel("QST", 0.09975, kUs), "QST (9.975%)");
    EXPECT_EQ(InvoiceText::TaxLabel("GST", 0.05, kUs), "GST (5%)");
    EXPECT_EQ(InvoiceText::TaxLabel("QST", 0.09975, kDe), "QST (9,975%)");

    TaxNumbers numbers;
    numbers.GST = "812345678 RT0001";
    numbers.PST = "1234567890 TQ0001";
    // Only the name is set, since it alone decides which number labels appear.
    const auto tax = [](const char* name) {
        InvoiceTax t;
        t.Name = name;
        return t;
    };
    // A label needs both the tax on the invoice and a number on record. The GST number exists here
    // but the invoice has no GST, so that label stays empty.
    InvoiceText::TaxNumberLabels labels = InvoiceText::TaxNumberLabelsOf({tax("pst")}, numbers);
    EXPECT_EQ(labels.qst, "PST: #1234567890 TQ0001");
    EXPECT_TRUE(labels.gst.isEmpty());
    // The QST label takes its number from the PST field, and the lower-case tax names still match.
    labels = InvoiceText::TaxNumberLabelsOf({tax("gst"), tax("qst"), tax("HST")}, numbers);
    EXPECT_EQ(labels.gst, "GST: #812345678 RT0001");
    EXPECT_EQ(labels.qst, "QST: #1234567890 TQ0001");
    EXPECT_TRUE(labels.hst.isEmpty());  // no HST number on record
}

TEST(InvoiceText, FileNameKeepsOnlyLettersDigitsDashesAndUnderscores)
{
    const std::pair<const char*, const char*> rows[] = {
        {"INV-2024-0012", "VXO-Invoice-INV-2024-0012.pdf"},
        {"../../x", "VXO-Invoice-x.pdf"},
        {"a/b\\c d_e", "VXO-Invoice-abcd_e.pdf"},
        {"", "VXO-Invoice-.pdf"},
        {"ünï", "VXO-Invoice-n.pdf"},
    };
    // Slashes, backslashes, spaces and dots are dropped rather than replaced, so "a/b\c d_e"
    // becomes "abcd_e". Letters outside ASCII go too, which leaves "n" of "ünï", and an empty
    // number still gives a name with its prefix and extension.
    for (const auto& [number, name] : rows) EXPECT_EQ(Billing::InvoiceFileName(QString::fromUtf8(number)), name) << number;
}
