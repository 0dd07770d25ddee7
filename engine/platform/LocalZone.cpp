/*
 * Points TZ at /etc/localtime, unless TZ is already set or that file is missing.
 */
#include "engine/platform/LocalZone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

void LocalZone::ReadRulesOnce()
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime"))) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
#endif
}
