/*
 * Writes user, environment and breadcrumb notices to Qt's info log and holds no state; of the
 * user, only the id is written.
 */
#include "core/data/CrashScope.h"

#include <QDebug>

void CrashScope::SetUser(const User& user) { qInfo().noquote() << "Crash scope user:" << user.id; }

void CrashScope::ClearUser() { qInfo("Crash scope user cleared"); }

void CrashScope::SetEnvironment(const QString& environment)
{
    qInfo().noquote() << "Crash scope environment:" << environment;
}

void CrashScope::AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel)
{
    qInfo().noquote() << "Breadcrumb (" + category + "): " + message;
}
