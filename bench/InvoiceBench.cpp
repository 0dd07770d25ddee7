// The billing page: a year chosen and one of its invoices previewed, over lists of 200 and
// 2,000 invoices (goal: linear, so 2,000 cost at most 12 times 200, counter "ratio"), and the
// preview of one invoice of 200 lines (goal: within one frame, 16 ms, counter "preview_ms").
// Each figure carries the machine's load average.
#include "admin/AdminStore.h"
#include "admin/billing/Billing.h"
#include "admin/billing/BillingView.h"
#include "bench/LoadAverage.h"
#include "ui/popups/PopupFrame.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

// The page's own list read goes nowhere: the bench hands it the invoices.
class NoStore : public AdminStore {
public:
    void RunTask(Task) override {}
};

InvoiceItem Line(int i)
{
    InvoiceItem item;
    item.Type = i % 3 ? QStringLiteral("monthly") : QStringLiteral("yearly");
    item.Name = QStringLiteral("Seat pack %1").arg(i);
    item.BaseAmount = 10.0f + float(i % 50);
    // Must test the same parity as the type on the next line, so that 0.15 goes with "percent" and
    // 5.0 with "amount". The base is at least 10, so the amount stays below it.
    item.Discount = i % 2 ? 0.15f : 5.0f;
    item.DiscountType = i % 2 ? QStringLiteral("percent") : QStringLiteral("amount");
    item.NbOfUsers = QString::number(i % 7);
    return item;
}

InvoiceListData Invoices(int count, int linesEach)
{
    InvoiceListData data;
    for (int i = 0; i < count; ++i) {
        InvoiceListInfo invoice;
        invoice.InvoiceNumber = QStringLiteral("INV-%1").arg(i);
        // Even indexes fall in 2024 and odd ones in 2025, which splits the list in half. The month
        // is padded to two digits: invoice 13 is dated 2025-02-15.
        invoice.InvoiceDate = QStringLiteral("%1-%2-15").arg(2024 + i % 2).arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        invoice.InvoiceCurrency = i % 2 ? QStringLiteral("CAD") : QStringLiteral("USD");
        invoice.InvoiceAmount = invoice.InvoiceSubtotal = 100.0f + float(i);
        for (int l = 0; l < linesEach; ++l) invoice.Items.push_back(Line(l));
        InvoiceTax tax;
        tax.Name = QStringLiteral("GST");
        tax.Rate = 0.05;
        tax.Value = 5;
        invoice.Taxes = {tax};
        data.List.push_back(invoice);
    }
    data.TaxNumbers.GST = QStringLiteral("812345678 RT0001");
    return data;
}

// A shown window with the billing page in it. The window owns the host widget, so the bare billing
// pointer is to be used only while the Page lives. Both benchmarks install the store before they
// build one.
struct Page {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Billing* billing = nullptr;
    Page()
    {
        window->resize(1300, 900);
        auto* host = new QWidget(window.get());
        // No layout manages the host, so it would not take the window's size by itself.
        host->resize(1300, 900);
        billing = BillingView::Create(host, PopupFrame::Layer(window.get(), 82, QStringLiteral("Bench")), false);
        window->show();
        QApplication::processEvents();
    }
};

// Chooses the year (each year holds half the invoices) and previews its first invoice.
double ListAndPreviewMs(Billing* billing)
{
    const auto start = Clock::now();
    billing->OnYearDropdownChange(1);
    // The row is fetched after the year change, so it belongs to the chosen year. It is
    // dereferenced unchecked, so that year must hold at least one invoice.
    billing->DisplayDropdownInvoice(*billing->view.invoices.At(0));
    // Runs the pending layout and paint events inside the timed span, so the figure includes them
    // and not just the two calls.
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_InvoiceYearListAndPreview(benchmark::State& state)
{
    AdminStorePort::Install(std::make_shared<NoStore>());
    // Each size has its own page, filled once before the loop, so handing over the invoices is not
    // timed and neither size replaces the other's list.
    Page small, large;
    small.billing->ShowInvoices(Invoices(200, 3));
    large.billing->ShowInvoices(Invoices(2000, 3));
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += ListAndPreviewMs(small.billing);
        largeMs += ListAndPreviewMs(large.billing);
    }
    AdminStorePort::Reset();
    const double n = double(state.iterations());
    state.counters["ms_200"] = smallMs / n;
    state.counters["ms_2000"] = largeMs / n;
    // Taken from sums over the same iterations, so the count cancels out: 2 ms against 18 ms gives
    // 9, within the goal of 12.
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_InvoiceYearListAndPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_InvoicePreview200Lines(benchmark::State& state)
{
    AdminStorePort::Install(std::make_shared<NoStore>());
    Page page;
    // Two invoices put one in each year, so the year chosen next has a first row to preview, and
    // that invoice has 200 lines.
    page.billing->ShowInvoices(Invoices(2, 200));
    page.billing->OnYearDropdownChange(1);
    // Fetched once, after the year is set; the loop leaves the year alone and previews this same
    // row each time, so choosing a year is not part of preview_ms.
    BillingTableInvoice* row = page.billing->view.invoices.At(0);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        page.billing->DisplayDropdownInvoice(*row);
        QApplication::processEvents();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    AdminStorePort::Reset();
    state.counters["preview_ms"] = total / double(state.iterations());
    ReportGoal(state, "goal_ms", 16);
}
BENCHMARK(BM_InvoicePreview200Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
