#pragma once
// Sends a report document to the report service and keeps the PDF it answers with: saved in
// the Downloads folder under a free name, opened in the desktop's viewer, and a toast says
// where it went. Used by the statistics graphs and the trainee home's progress report.
//
// Against the plain rules of the transport, nothing that is not a PDF is ever saved, an
// existing file is never replaced (also in the data folder, the fall-back), and the caller
// always hears the end, so its button and loader come back after a failure too.
#include "engine/core/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

class Task;

namespace ReportExport {
struct Request {
    Result<QString> address = Result<QString>::Fail("no report address");  // ReportAddress::For
    QString document;   // the report document's JSON text, sent as it is
    QString graphName;  // part of the file name: "Progression", "Baselines", "Improvement", ...
    QDateTime now;      // the local time in the file name
};

struct Saved {
    QString path;
    bool inDownloads = true;  // false: the data folder took it
};

inline constexpr const char* kSavedToDownloads = "The report has been saved to your Downloads folder.";
inline constexpr double kToastSeconds = 8;

// "VXO-" + name + "-" + time as "yyyy-MMMM-dd-HH-mm-ss" (month in the current language) + ".pdf".
QString FileName(const QString& graphName, const QDateTime& now);
// HOME + "/Downloads".
QString DownloadsFolder();
// Whether the bytes are a PDF file (they start "%PDF-").
bool IsPdf(const QByteArray& bytes);
// The file under `name` in the Downloads folder ("-1", "-2" ... before the extension when
// taken), else under a free name in the data folder.
Result<Saved> Save(const QString& name, const QByteArray& bytes);
// Posts, saves, opens and toasts; `finished(saved)` runs once at the end in every case. Run
// it on the data store: a report asked for on a screen that closes meanwhile still arrives.
Task Generate(Request request, std::function<void(bool saved)> finished);
}
