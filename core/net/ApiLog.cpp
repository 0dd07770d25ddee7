#include "core/net/ApiLog.h"

// Warnings and above would show by default; the body lines are information.
Q_LOGGING_CATEGORY(lcApiBody, "vxo.api.body", QtWarningMsg)
