/*
 * Turns raw results, times and addresses into the texts, fill levels and names the assessment
 * screen uses, keeping no state between calls.
 */
#include "session/assessment/AssessmentFigures.h"

#include <QUrl>
#include <cmath>

namespace Vexora::Assessment {
QString SpeedText(float speed)
{
    // Without this, infinity would pass the whole-number test below and print as "inf".
    if (!std::isfinite(speed)) return QStringLiteral("0");
    if (speed == std::trunc(speed)) return QString::number(double(speed), 'f', 0);
    return QString::number(double(speed), 'f', 2);
}

float MeterFill(float value, int max, float offset)
{
    if (max <= 0) return offset;
    // The offset is kept free at both ends: 2 of 4 with offset 0.1 gives 0.1 + 0.5 x 0.8 = 0.5.
    return offset + value / float(max) * (1 - 2 * offset);
}

QString ExportFileName(const QDateTime& localTime)
{
    return "VXO-Assessment-Export-" + localTime.toString(QStringLiteral("MM_dd_yyyy_HH_mm_ss")) + ".csv";
}

QString CachedVideoName(const QString& address)
{
    const QUrl url(address);
    // The path ".../a/intro.mp4?x=1" gives "intro.mp4"; one ending in "/" gives an empty name.
    const QString name = url.isValid() ? url.fileName() : QString();
    // As the media cache checks its names: one plain segment, nothing that leaves the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains('\\') ||
        name.contains(QChar(0)))
        return {};
    return name;
}

QString ExplainerVideoAddress(QString webserviceUrl)
{
    const QString setting = qEnvironmentVariable("VXO_ASSESSMENT_VIDEO_URL").trimmed();
    if (!setting.isEmpty()) return setting;
    while (webserviceUrl.endsWith('/')) webserviceUrl.chop(1);
    // Checked after the slashes are cut, so an address of only "/" also counts as missing.
    if (webserviceUrl.isEmpty()) return {};
    return webserviceUrl + "/content/assessment-explainer.mp4";
}
}
