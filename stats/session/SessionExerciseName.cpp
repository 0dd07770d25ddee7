/*
 * Builds a session's display name from a base word and its trial figures; a dynamic session with 3
 * targets and 6.9 seconds becomes "Dynamic 3T 6S".
 */
#include "stats/session/SessionExerciseName.h"

#include <cmath>

namespace {
// The flags are tested before the mode text, so a dynamic session in an overload mode is still
// "Dynamic".
QString BaseName(const SessionPointData& p)
{
    const QString mode = p.TrialMode.toLower();
    if (p.Dynamic) return QStringLiteral("Dynamic");
    if (p.OpticFlow) return QStringLiteral("Optic Flow");
    if (p.Distribute) return QStringLiteral("Distribute");
    if (p.Selective) return QStringLiteral("Selective");
    if (mode.contains(QLatin1String("overload"))) return QStringLiteral("Overload");
    // Before "fixedadaptive", which it contains.
    if (mode.contains(QLatin1String("fixedadaptivemini")))
        return p.SustainTrial ? QStringLiteral("Sustain") : QStringLiteral("Stamina");
    if (mode.contains(QLatin1String("fixedadaptive"))) return QStringLiteral("Core");
    return p.Exercise;
}
}

QString SessionExerciseName(const SessionPointData& point)
{
    // Seconds are cut, not rounded, and a non-finite duration counts as 0 because converting it to
    // an integer would be undefined.
    const double seconds = std::isfinite(point.Durations) ? std::trunc(double(point.Durations)) : 0;
    return BaseName(point) + QLatin1Char(' ') + QString::number(point.Targets) + QStringLiteral("T ") +
           QString::number(qint64(seconds)) + QLatin1Char('S');
}
