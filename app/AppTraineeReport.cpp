/*
 * Makes the trainee's progress report: writes the document, posts it to the report service, checks
 * that the answer is a PDF and saves it. Each step runs only if the one before succeeded. A
 * failure leaves a message for the user in the outcome, and the technical detail, where there is
 * one, goes to the log.
 */
#include "app/AppTraineeReport.h"

#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/reports/ReportAddress.h"
#include "core/reports/ReportExport.h"
#include "records/ReportRecords.h"

#include <QLocale>

QString AppTraineeReport::FileName(const QDate& day)
{
    return QStringLiteral("VXO-UserProgress-") + QLocale().toString(day, QStringLiteral("yyyy-MMMM-dd")) +
           QStringLiteral(".pdf");
}

QString AppTraineeReport::Document(const ProgressReportRequest& r)
{
    ReportUserProgressDataTemplate document;
    document.template_.name = ReportNames::UserProgression;
    document.data.name = r.name;
    document.data.date = QLocale().toString(r.at.date(), QStringLiteral("MMMM dd, yyyy"));
    document.data.filter = r.filter;
    document.data.stats = {r.avgImprovement, r.lastScore, r.bestScore, r.highestSpeed, r.completedSessions};
    // QString::number ignores the current language, so 12.5 is written "12.50" everywhere, unlike
    // the date above.
    document.data.initialBaseline = QString::number(double(r.initialBaseline), 'f', 2);
    document.data.currentBaseline = QString::number(double(r.currentBaseline), 'f', 2);
    std::vector<ReportPoint> points;
    // Sessions count from 1 and the report's points from 0: a session at position 1 becomes point
    // 0.
    for (const auto& [position, score] : r.sessions) points.push_back({position - 1, score});
    return WriteUserProgressReport(document, points);
}

// The request is taken by value, so it stays valid while the coroutine waits. `outcome` is a plain
// pointer, so the caller must keep its target alive until the task ends.
Task AppTraineeReport::Save(ProgressReportRequest request, ProgressReportOutcome* outcome)
{
    // Cleared first so that every early return below reports a failure; it turns true only after
    // the file is saved.
    outcome->saved = false;
    const DataManager* d = DataManager::Instance();
    // A missing data store is turned into a failed Result too, so the single check below covers
    // both cases.
    const Result<QString> address = d ? ReportAddress::For(DataManager::ConfigTypeName(d->UseConfigType),
                                                           d->ConfigData.WebserviceURL)
                                      : Result<QString>::Fail(QStringLiteral("no data store"));
    if (!address) {
        qWarning("No progress report requested: %s", qPrintable(address.Error()));
        outcome->error = QStringLiteral("The report service cannot be reached safely, so no report was made.");
        co_return;
    }
    // An absolute address: no token; the runner shows its toast on a failure.
    const ApiResult<QByteArray> reply = co_await APIUtils::Post<QByteArray>(
        address.Value() + "/api/report", CallOptions().Json(Document(request)).Store(nullptr));
    if (!reply) {
        outcome->error = QStringLiteral("The report could not be made. Please try again later.");
        co_return;
    }
    // A successful reply may still hold something else, such as an error page, which must not be
    // saved under a .pdf name.
    if (!ReportExport::IsPdf(reply.Value())) {
        qWarning("The report service answered %lld bytes that are not a PDF file; nothing saved",
                 qlonglong(reply.Value().size()));
        outcome->error = QStringLiteral("The report service did not send a PDF file. Please try again later.");
        co_return;
    }
    const Result<ReportExport::Saved> saved = ReportExport::Save(FileName(request.at.date()), reply.Value());
    if (!saved) {
        qWarning("The progress report could not be saved: %s", qPrintable(saved.Error()));
        outcome->error = QStringLiteral("The report could not be saved.");
        co_return;
    }
    outcome->saved = true;
    outcome->path = saved.Value().path;
    outcome->inDownloads = saved.Value().inDownloads;
}
