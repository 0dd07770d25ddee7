/*
 * Checks for the marker on each call, remembering no earlier answer.
 */
#include "core/data/BetaTesterFlag.h"

#include <QFileInfo>
#include <QString>

bool BetaTesterFlag::IsBetaTester() const { return QFileInfo::exists(QStringLiteral("betatester.txt")); }
