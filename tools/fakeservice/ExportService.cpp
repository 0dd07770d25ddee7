/*
 * Builds a small spreadsheet, one header row and one row of values, from an export request and
 * serves it as Base64 inside a JSON reply. The route hands the table type and the body to Workbook
 * and takes an empty string from it as failure.
 */
#include "tools/fakeservice/ExportService.h"

#include "tools/fakeservice/FakeService.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>
#include <xlsxwriter.h>

#include <fstream>
#include <sstream>

std::string ExportService::Workbook(const std::string& tableType, const std::string& requestBody)
{
    const nlohmann::json body = nlohmann::json::parse(requestBody, nullptr, false);
    // A missing key or a value that is not a string gives an empty text, so a number under "Items"
    // leaves its cell blank.
    const auto text = [&body](const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                               : std::string();
    };
    // The folder is deleted with its file on return, so the bytes are read into memory first; a
    // folder for each call also keeps requests on several threads apart.
    QTemporaryDir folder;
    const std::string path = folder.filePath("export.xlsx").toStdString();
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) return {};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    const char* headers[] = {"Table", "Items", "From", "To", "Sessions", "Questionnaires"};
    for (int c = 0; c < 6; ++c) worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), headers[c], bold);
    const bool sessions = body.is_object() && body.value("ExportSessions", false);
    const bool questionnaires = body.is_object() && body.value("ExportQuestionnaire", false);
    const std::string cells[] = {
        tableType,      text("Items"),           text("DateFrom"),
        text("DateTo"), sessions ? "yes" : "no", questionnaires ? text("Questionnaires") : "no"};
    for (int c = 0; c < 6; ++c) worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(c), cells[c].c_str(), nullptr);
    // libxlsxwriter writes the file only here, so reading must come after; closing also frees the
    // workbook with its sheet and format.
    if (workbook_close(workbook) != LXW_NO_ERROR) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void ExportService::Install(FakeService& service, const std::string& apiBase)
{
    service.SetRoute(RouteKey::Prefix("POST", apiBase + "admin/Export"), [apiBase](const RecordedRequest& request) {
        const std::string type = request.path.substr((apiBase + "admin/Export").size());
        if (type != "Users" && type != "Admins" && type != "Groups")
            return FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"Unknown export."})");
        const std::string workbook = Workbook(type, request.body);
        if (workbook.empty()) return FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"The export failed."})");
        // Raw .xlsx bytes are not valid UTF-8, which a JSON string needs.
        const std::string base64 = QByteArray::fromStdString(workbook).toBase64().toStdString();
        return FakeReply::Json(nlohmann::ordered_json{{"Data", base64}, {"Result", "Success"}, {"Message", ""}}.dump());
    });
}
