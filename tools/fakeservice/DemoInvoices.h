#pragma once
// The demo organisation's invoices, "Admin/GetInvoiceList": two years (2025 first, then 2024,
// then 2025 again), CAD and USD, monthly, yearly and one-time lines, discounts as amounts and
// as fractions, GST, QST, HST and a lower-case "pst" with the registration numbers, and the
// addresses with country and state codes. "Admin/GeneratePDFInvoice" draws the invoice as a
// small real PDF (Base64 in Data); "admin/UpdateBillingShippingAddresses" keeps the two
// addresses for the run and refuses a company or first line "Fail".
#include <nlohmann/json.hpp>

#include <string>

class FakeService;

namespace DemoInvoices {
void Install(FakeService& service);
// The invoices of the reply, in the reply's order.
nlohmann::ordered_json Invoices();
// The PDF file of one invoice, or empty when there is no such invoice.
std::string Pdf(const std::string& invoiceNumber);
}
