#pragma once
// "admin/Export<Users|Admins|Groups>&Order=...": answers with a real spreadsheet (made with
// libxlsxwriter) in Base64, listing what the request asked for, as the service does.
#include <string>

class FakeService;

class ExportService {
public:
    static void Install(FakeService& service, const std::string& apiBase = "/api/");
    // The .xlsx bytes for one request body (the client's export record as JSON).
    static std::string Workbook(const std::string& tableType, const std::string& requestBody);
};
