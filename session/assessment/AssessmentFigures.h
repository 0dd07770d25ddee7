#pragma once
// The assessment result screen's figures: the speed's text, a meter's fill and the export's
// file name.
#include <QDateTime>
#include <QString>

namespace Vexora::Assessment {
// No decimals for a whole speed, else two ("1", "1.25", "1.23").
QString SpeedText(float speed);
// offset + value / max x (1 - 2 x offset), in decimal division; 0 for a meter without a maximum.
float MeterFill(float value, int max, float offset);
// "VXO-Assessment-Export-" + local time "MM_dd_yyyy_HH_mm_ss" + ".csv".
QString ExportFileName(const QDateTime& localTime);
// The explainer video's name in the cache: the address's last path segment without its query,
// or "" when that is no plain file name.
QString CachedVideoName(const QString& address);
// The explainer video: the setting "VXO_ASSESSMENT_VIDEO_URL" when set, else the service's
// public content "/content/assessment-explainer.mp4".
QString ExplainerVideoAddress(QString webserviceUrl);
}
