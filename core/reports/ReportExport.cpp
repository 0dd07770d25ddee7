#include "core/reports/ReportExport.h"

#include "core/net/APIUtils.h"
#include "core/shims/OpenURL.h"
#include "engine/core/Task.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/SavedDocuments.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>
#include <QLocale>

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, float(ReportExport::kToastSeconds)); }
}

QString ReportExport::FileName(const QString& graphName, const QDateTime& now)
{
    return "VXO-" + graphName + "-" + QLocale().toString(now, QStringLiteral("yyyy-MMMM-dd-HH-mm-ss")) + ".pdf";
}

QString ReportExport::DownloadsFolder() { return qEnvironmentVariable("HOME") + "/Downloads"; }

bool ReportExport::IsPdf(const QByteArray& bytes) { return bytes.startsWith("%PDF-"); }

Result<ReportExport::Saved> ReportExport::Save(const QString& name, const QByteArray& bytes)
{
    using Naming = SavedDocuments::Naming;
    const Result<QString> inDownloads = SavedDocuments::SaveInto(DownloadsFolder(), name, bytes, Naming::Dashed);
    if (inDownloads) return Saved{inDownloads.Value(), true};
    qWarning().noquote() << "The report could not go into the Downloads folder (" + inDownloads.Error() +
                                "); saving it in the data folder";
    const Result<QString> inData = SavedDocuments::SaveInto(AppFolders::DataFolder(), name, bytes, Naming::Dashed);
    if (inData) return Saved{inData.Value(), false};
    return Result<Saved>::Fail(inData.Error());
}

Task ReportExport::Generate(Request request, std::function<void(bool saved)> finished)
{
    const auto finish = [&finished](bool saved) {
        if (finished) finished(saved);
    };
    if (!request.address) {
        qWarning().noquote() << "No report requested:" << request.address.Error();
        Toast(NotificationType::ERROR, QStringLiteral("The report service's address is not a secure one, so no "
                                                      "report was requested."));
        finish(false);
        co_return;
    }
    // An absolute address: no base path, no bearer token; the runner shows its toast on a failure.
    const ApiResult<QByteArray> reply = co_await APIUtils::Post<QByteArray>(
        request.address.Value() + "/api/report", CallOptions().Json(request.document).Store(nullptr));
    if (!reply) {
        finish(false);
        co_return;
    }
    if (!IsPdf(reply.Value())) {
        qWarning().noquote() << "The report service answered" << reply.Value().size()
                             << "bytes that are not a PDF file; nothing saved";
        Toast(NotificationType::ERROR,
              QStringLiteral("The report service did not send a PDF file. Please try again later."));
        finish(false);
        co_return;
    }
    const Result<Saved> saved = Save(FileName(request.graphName, request.now), reply.Value());
    if (!saved) {
        qWarning().noquote() << "The report could not be saved:" << saved.Error();
        Toast(NotificationType::ERROR, QStringLiteral("The report could not be saved."));
        finish(false);
        co_return;
    }
    OpenURL::OpenStatic(saved.Value().path);
    const QString folder = saved.Value().path.section('/', 0, -2);
    Toast(NotificationType::SUCCESS,
          saved.Value().inDownloads
              ? QString::fromLatin1(kSavedToDownloads)
              : "The Downloads folder could not take the report; it has been saved to " + folder + ".");
    finish(true);
}
