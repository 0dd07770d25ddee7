/*
 * Turns the home's values into display strings and decides whether the start is locked. The
 * functions keep no state of their own. IsVXeAvailable is the gate for the session texts:
 * CurrentSession reads the first group's aVXe without further checks once it has passed, and
 * IsStartLocked rests on the same answer. Score supplies the two-decimal form for baselines and
 * for speeds that are not whole.
 */
#include "dashboards/home/TraineeHomeText.h"

#include <cmath>

#include "ui/theme/ThemePalette.h"

namespace {
constexpr int kLongestName = 30;

QString Coloured(const QColor& color, const QString& text)
{
    return QStringLiteral("<color=") + Palette::RichTextName(color) + QLatin1Char('>') + text + QStringLiteral("</color>");
}
}

QString TraineeHomeText::WelcomeName(const QString& firstName)
{
    const QString name = firstName.toUpper().trimmed();
    // A name of 31 characters comes out with 33, its first 30 and the dots. Trimming comes first,
    // so outer blanks do not count.
    return name.size() > kLongestName ? name.left(kLongestName) + QStringLiteral("...") : name;
}

QString TraineeHomeText::Improvement(float value)
{
    if (value == 0) return QStringLiteral("N/A");
    // Cuts towards zero without rounding: 12.9 gives "12%" and -3.7 gives "-3%". A value of 0.4 is
    // not exactly 0, so it gives "0%" and not "N/A".
    return QString::number(qint64(std::trunc(double(value)))) + QLatin1Char('%');
}

QString TraineeHomeText::Score(float value) { return QString::number(double(value), 'f', 2); }

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written "0.3".
QString TraineeHomeText::General(double value) { return QString::number(value, 'g', 15); }

QString TraineeHomeText::Baseline(const QString& caption, float value)
{
    return caption + QStringLiteral(":  ") + (value == 0 ? QStringLiteral("N/A") : Score(value));
}

QString TraineeHomeText::AssessmentTooltip(const AssessmentData& a)
{
    const QString targets = a.Target == 1 ? QStringLiteral("1 target") : QString::number(a.Target) + " targets";
    const QString seconds =
        a.Duration == 1 ? QStringLiteral("1 second") : General(double(a.Duration)) + QStringLiteral(" seconds");
    // Single precision, as the service's figure: 3.0 gives 2.1 (not 2.0999...), 20 gives 14.
    const float v = a.Speed * 0.7f;
    // A whole speed has no decimals and another has two: a Speed of 20 gives "14", 3 gives "2.10".
    const QString speed = v == std::trunc(v) ? QString::number(double(v), 'f', 0) : Score(v);
    return QStringLiteral("Selective Attention:<indent=70%><b>") + targets + QStringLiteral("</b></indent>\n") +
           QStringLiteral("Sustained Attention:<indent=70%><b>") + seconds + QStringLiteral("</b></indent>\n") +
           QStringLiteral("Optimal Starting Speed:<indent=70%><b>") + speed + QStringLiteral("</b></indent>");
}

bool TraineeHomeText::IsVXeAvailable(const std::optional<CurrentSessionInfo>& next)
{
    // Each test protects the next one, so a missing session, no groups, an unset list and an empty
    // list all give false. Later groups are not looked at.
    return next && !next->CurrentSessionGroup.empty() && next->CurrentSessionGroup.front().aVXe &&
           !next->CurrentSessionGroup.front().aVXe->empty();
}

QString TraineeHomeText::CurrentSession(const std::optional<CurrentSessionInfo>& next)
{
    if (!IsVXeAvailable(next)) return Coloured(Palette::SessionUnavailable(), QStringLiteral("NO EXERCISES AVAILABLE"));
    const QColor shown = Palette::SessionHighlight();
    // Tested before the number of modes, so an assessment offering several still reads
    // "ASSESSMENT".
    if (next->CurrentProgramInfo && next->CurrentProgramInfo->IsAssessment)
        return Coloured(shown, QStringLiteral("ASSESSMENT"));
    const std::vector<VXe>& modes = *next->CurrentSessionGroup.front().aVXe;
    if (modes.size() > 1) return Coloured(shown, QStringLiteral("YOUR CHOICE OF EXERCISE"));
    return Coloured(shown, modes.front().sTitle);
}

bool TraineeHomeText::IsStartLocked(const QString& accountStatus, const std::optional<CurrentSessionInfo>& next)
{
    return accountStatus == QLatin1String("1") || !IsVXeAvailable(next);
}
