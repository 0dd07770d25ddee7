#include "core/data/CrashScope.h"

#include <QDebug>

void CrashScope::SetUser(const User& user)
{
    if (setUser) setUser(user);
    else qInfo().noquote() << "Crash scope user:" << user.id;
}

void CrashScope::ClearUser()
{
    if (clearUser) clearUser();
    else qInfo("Crash scope user cleared");
}

void CrashScope::SetEnvironment(const QString& environment)
{
    if (setEnvironment) setEnvironment(environment);
    else qInfo().noquote() << "Crash scope environment:" << environment;
}
