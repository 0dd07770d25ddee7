#pragma once
// The trainee home's progress report, behind the trainee pages' port: the document written
// from what the home shows, sent to the report service and the PDF kept in Downloads.
#include "dashboards/EndUserPages.h"

namespace AppTraineeReport {
// "VXO-UserProgress-" + the day as "yyyy-MMMM-dd" (month in the current language) + ".pdf".
QString FileName(const QDate& day);
// The document's text (dates in the current language, numbers the same in every language).
QString Document(const ProgressReportRequest& request);
Task Save(ProgressReportRequest request, ProgressReportOutcome* outcome);
}
