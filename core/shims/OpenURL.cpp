/*
 * Trims the target and returns what the opener reports.
 */
#include "core/shims/OpenURL.h"

#include "engine/platform/Opener.h"

bool OpenURL::OpenStatic(const QString& url) { return Opener::Open(url.trimmed()); }
