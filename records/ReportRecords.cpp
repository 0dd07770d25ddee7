#include "records/ReportRecords.h"

#include <QStringList>

#include <charconv>

APP_JSON_DEFINE(ReportTemplate, ReportUserProgressDataTemplate, ReportProgressionWidgetDataTemplate,
                ReportBaselineWidgetDataTemplate, ReportImprovementWidgetDataTemplate)

namespace {
// The shortest text that reads back as the same float, with a point in every language.
QString Number(float value)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}
}

QString WriteUserProgressReport(const ReportUserProgressDataTemplate& document, const std::vector<ReportPoint>& points)
{
    constexpr std::size_t kLastPoints = 20;
    QString text = QString::fromStdString(ToJsonText(document));
    // The writer's text ends with the closing braces of "data" and of the document.
    text.chop(2);
    text += QStringLiteral(",\"sessions\": [");
    const std::size_t first = points.size() > kLastPoints ? points.size() - kLastPoints : 0;
    QStringList pairs;
    for (std::size_t i = first; i < points.size(); ++i)
        pairs << "[" + QString::number(points[i].index + 1) + "," + Number(points[i].score) + "]";
    text += pairs.join(',') + QStringLiteral("]}}");
    return text;
}
