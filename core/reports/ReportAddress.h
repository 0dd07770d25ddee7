#pragma once
// The report service's address, which turns a report document into a PDF file. Each
// environment may name its own (VXO_<ENV>_REPORT_URL); without one it is the service's host,
// over https unless the host is this machine. Plain http is taken only for this machine:
// a report names the organisation's users and must not travel in the clear.
#include "engine/core/Result.h"

#include <QString>

namespace ReportAddress {
// `environment` as the settings spell it ("Local", "Prod", ...); `serviceUrl` the service's
// address of that environment. The address without a final "/", or why there is none.
Result<QString> For(const QString& environment, const QString& serviceUrl);
// The same from a given setting text (empty: derived from the service's address).
Result<QString> From(const QString& setting, const QString& serviceUrl);
}
