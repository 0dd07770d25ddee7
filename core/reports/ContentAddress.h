#pragma once
// The content host's address, where public files such as the normative data of the
// statistics graphs live. Each environment may name its own (VXO_<ENV>_CONTENT_URL); without
// one it is "/content/" on the service's host. The address always ends with "/".
#include "engine/core/Result.h"

#include <QString>

namespace ContentAddress {
// `environment` as the settings spell it ("Local", "Prod", ...).
Result<QString> For(const QString& environment, const QString& serviceUrl);
// The same from a given setting text (empty: derived from the service's address).
Result<QString> From(const QString& setting, const QString& serviceUrl);
}
