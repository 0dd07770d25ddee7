#pragma once
// "POST /api/report": the report service's stand-in. It reads a report document
// {"template": {"name": ...}, "data": {...}} and answers with a real PDF file drawn with
// QPdfWriter for the four layouts the client sends ("ProgressionWidget", "BaselineWidget",
// "ImprovementWidget", "UserProgression"); any other body is a 400. Drawing text needs a
// QGuiApplication (the executable makes an offscreen one); documents are drawn one at a time.
#include <optional>
#include <string>

class FakeService;

class ReportService {
public:
    static void Install(FakeService& service, const std::string& path = "/api/report");
    // The PDF bytes for a document, or none when the document is not one of the four.
    static std::optional<std::string> Render(const std::string& documentJson);
};
