#pragma once
// Request and reply bodies (the "JSON [" and "Response [" lines) hold people's names, e-mail
// addresses and birth dates, so they go to a category of their own that is off by default:
// QT_LOGGING_RULES="vxo.api.body=true" turns it on. Masking applies either way.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApiBody)
