/*
 * Turns one session point into the strings and visibility flags of a tooltip. Compose takes the
 * run's wall clock from SessionClock, formats date and time from it, then fills the caption lines.
 * The flags are separate from the texts: the phase and dual task lines are filled even when their
 * flag is off.
 */
#include "stats/session/SessionTooltipText.h"

#include "engine/platform/DateFormat.h"
#include "engine/platform/NumberFormat.h"
#include "engine/widgets/RichText.h"
#include "stats/session/StatsDate.h"

QDateTime SessionTooltipText::SessionClock(const SessionPointData& point)
{
    const QDateTime utc = point.Date.isValid() ? point.Date.toUTC() : StatsDate::Minimum();
    const std::optional<qint64> span = StatsDate::ReadSpan(point.UTCOffset);
    if (!span) return utc;
    // The moved value is still marked as UTC although its fields now show the run's own clock, so
    // it must not be converted to another zone afterwards. 23:30 with "+05:30" reads 05:00 on the
    // next day.
    const QDateTime moved = utc.addSecs(*span);
    return moved.isValid() ? moved : utc;
}

SessionTooltipText SessionTooltipText::Compose(const SessionPointData& p, bool compact, const QLocale& culture)
{
    const auto literal = [](const QString& text) { return RichText::Literal(text); };
    const auto decimal = [&](float v) { return NumberFormat::Format(v, QStringLiteral("0.00"), culture); };
    SessionTooltipText t;
    const QDateTime clock = SessionClock(p);
    // Month names stay in the C locale, while the time and the decimals follow the caller's
    // culture.
    const QString date = DateFormat::Format(clock, QStringLiteral("MMM dd, yyyy"), QLocale::c());
    const QString time = DateFormat::Format(clock, QStringLiteral("h:mm tt"), culture).toUpper();
    if (compact) {
        t.Date = date + QStringLiteral(" \u2022 ") + time + QLatin1Char(' ') + literal(p.TimeZone);
        t.showTime = false;
    } else {
        t.Date = QStringLiteral("Date:  <b>") + date;
        t.Time = QStringLiteral("Time:  <b>") + time + QLatin1Char(' ') + literal(p.TimeZone);
    }
    t.Score = QStringLiteral("Score:  <b>") + decimal(p.Score);
    t.OrigScore = QStringLiteral("Speed:  <b>") + decimal(p.OrigScore);
    t.Targets = QStringLiteral("Targets:  <b>") + QString::number(p.Targets);
    t.Seconds = QStringLiteral("Seconds:  <b>") + NumberFormat::Format(p.Durations, QStringLiteral("G"), culture);
    t.Exercise = QStringLiteral("Exercise:  <b>") + literal(p.Exercise);

    // The lines above keep their caption and value on one line in both forms; only the lines built
    // with this separator break when compact.
    const QString s = compact ? QStringLiteral("\n") : QStringLiteral(":  ");
    t.ProgramPhase = QStringLiteral("Phase") + s + QStringLiteral("<b>") + literal(p.ProgramPhase);
    t.RenderMode = QStringLiteral("Render Mode") + s + QStringLiteral("<b>") + literal(p.RenderMode);
    t.DualTask = QStringLiteral("Dual Task") + s + QStringLiteral("<b>") + literal(p.DualTask);
    t.showDualTask = !p.DualTask.trimmed().isEmpty();

    t.showStamina = p.TrialMode.toLower().contains(QLatin1String("stamina"));
    // The rating multiplies the unrounded score by the trial count: 1.25 over 20 trials gives
    // 25.00.
    if (t.showStamina) t.StaminaRating = QStringLiteral("Stamina Rating:  <b>") + decimal(p.Score * float(p.TrialCount));

    if (p.IsOpenTraining) {
        t.Program = QStringLiteral("Program") + s + QStringLiteral("<b>Open Training");
        t.showPhase = false;
    } else {
        t.Program = QStringLiteral("Program") + s + QStringLiteral("<b>") + literal(p.Program);
        t.showPhase = true;
    }
    return t;
}
