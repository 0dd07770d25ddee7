/*
 * Supplies the port's fallback answers, which ignore the popup layer and the report request.
 */
#include "dashboards/EndUserPages.h"

#include "dashboards/home/PlainHomeGraph.h"

std::unique_ptr<HomeGraph> EndUserPages::BuildProgressGraph(QWidget* host, QWidget*)
{
    return std::make_unique<PlainHomeGraph>(host);
}

Task EndUserPages::SaveProgressReport(ProgressReportRequest, ProgressReportOutcome* outcome)
{
    outcome->saved = false;
    outcome->error = QStringLiteral("The progress report is not available in this version.");
    // Makes this body a coroutine; without it the function would have to return a Task itself.
    co_return;
}
