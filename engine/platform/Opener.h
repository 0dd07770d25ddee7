#pragma once
// Hands an address to the desktop's opener (xdg-open): web pages to the browser, "mailto:" to
// the mail program, saved documents to their viewer. Only what the client means to open gets
// through: http(s) addresses with a host, "mailto:" addresses, and files this run saved.
// The target travels as one argument of the opener, never through a shell.
#include "engine/core/Result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Opener {
// The target as it will be handed over (trimmed), or why it is refused.
Result<QString> Check(const QString& target);
// Opens `target` when Check accepts it; a refusal is logged. False when nothing was started.
bool Open(const QString& target);

using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
// Tests replace the launcher; an empty one restores QProcess::startDetached.
void SetLauncher(Launcher launcher);
}
