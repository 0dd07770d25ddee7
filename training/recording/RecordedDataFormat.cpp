/*
 * Builds texts from recorded values: flat JSON objects, a CSV table, plain numbers and time zone
 * labels. The JSON builders append members that each end in a separator, and one closing step
 * removes the last separator. Numbers in the answers and the table go through InvariantNumber,
 * except whole counts. The answer texts and session values are written back into the given
 * RecordedData, while the remaining functions return new values.
 */
#include "training/recording/RecordedDataFormat.h"

#include "records/Json.h"

#include <QtDebug>
#include <charconv>
#include <cmath>

namespace {
QString JsonString(const QString& text)
{
    // replace: a lone surrogate cannot make the dump throw.
    return QString::fromStdString(Json(text.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString CloseFlatObject(QString text)
{
    // Each member ends in a comma and a space, so two characters go. A lone "{" has size 1 and is
    // left as it is, which gives "{}".
    if (text.size() > 2) text.chop(2);
    return text + QLatin1Char('}');
}

QString CsvField(const QString& text)
{
    // A field without a comma, quote or line break goes out unquoted. Otherwise inner quotes are
    // doubled before the outer ones are added: a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

QString RecordedDataFormat::InvariantNumber(double value)
{
    // to_chars would write these as "nan" and "inf", so they are named here. NaN is the one value
    // that differs from itself.
    if (!std::isfinite(value))
        return value != value ? QStringLiteral("NaN")
               : value > 0    ? QStringLiteral("Infinity")
                              : QStringLiteral("-Infinity");
    // Fixed notation needs up to 309 digits for the largest double and somewhat over 320
    // characters for the smallest ones, so 400 is enough and the error code needs no check.
    char buf[400];
    // A value that survives the trip through float is printed with float digits: 0.7f widened to
    // double is about 0.699999988 but prints as 0.7. A true double such as 0.1 fails the
    // comparison and keeps its own shortest digits.
    const float narrow = static_cast<float>(value);
    std::to_chars_result res = static_cast<double>(narrow) == value
                                   ? std::to_chars(buf, buf + sizeof buf, narrow, std::chars_format::fixed)
                                   : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

QString RecordedDataFormat::CreateJSONObject(const QString& key, const QString& value)
{
    return JsonString(key) + QLatin1Char(':') + JsonString(value) + QLatin1String(", ");
}

QString RecordedDataFormat::FormatEADAnswers(const std::vector<EADAnswer>& pre, const std::vector<EADAnswer>& post)
{
    QString text = QStringLiteral("{");
    for (const auto* list : {&pre, &post})
        for (const EADAnswer& a : *list) text += CreateJSONObject(a.Instance, a.Answer);
    return CloseFlatObject(text);
}

QString RecordedDataFormat::FormatVXTAAnswers(const std::vector<VXTAAnswer>& answers)
{
    QString text = QStringLiteral("{");
    int correct = 0;
    for (const VXTAAnswer& a : answers) {
        // Trial 3 with question id 7 gives the keys vxta_3_7, vxta_3_7_speed and vxta_3_7_correct.
        const QString key = QStringLiteral("vxta_%1_%2").arg(a.TrialNum).arg(a.QuestionId);
        text += CreateJSONObject(key, a.Answer);
        text += CreateJSONObject(key + QLatin1String("_speed"), InvariantNumber(a.Speed));
        text += CreateJSONObject(key + QLatin1String("_correct"),
                                 a.Correct ? QStringLiteral("True") : QStringLiteral("False"));
        if (a.Correct) ++correct;
    }
    // The totals are added even with no answers, so this object is never empty.
    text += CreateJSONObject(QStringLiteral("VXTANumCorrect"), QString::number(correct));
    text += CreateJSONObject(QStringLiteral("VXTANumQuestions"), QString::number(answers.size()));
    return CloseFlatObject(text);
}

// Answers saved for a level whose results are absent are skipped. The texts are rebuilt from the
// answer lists each time, so repeated calls do not pile up members.
void RecordedDataFormat::FormatAnswerTexts(RecordedData& d)
{
    if (d.ProgramEADResults)
        d.ProgramEADResults->Answers = FormatEADAnswers(d.ProgramEADPreAnswers, d.ProgramEADPostAnswers);
    if (d.PhaseEADResults) d.PhaseEADResults->Answers = FormatEADAnswers(d.PhaseEADPreAnswers, d.PhaseEADPostAnswers);
    if (d.ExerciseEADResults) {
        d.ExerciseEADResults->Answers = FormatEADAnswers(d.ExerciseEADPreAnswers, d.ExerciseEADPostAnswers);
        d.ExerciseEADResults->VXTA = FormatVXTAAnswers(d.VXTAAnswers);
    }
}

namespace {
void WriteSessionValues(const RecordedData& d, CapturedData& c)
{
    // Texts the store never had still go out as "" (a null would be written as null).
    c.VXeTemplate = d.VXeTemplate.isNull() ? QStringLiteral("") : d.VXeTemplate;
    c.fInitialSpeed = d.fInitialSpeed;
    c.fTotalTime = d.fTotalTime;
    c.fIndexTime = d.fIndexTime;
    c.fFeedbackTime = d.fFeedbackTime;
    c.Pauses = d.Pauses.isNull() ? QStringLiteral("") : d.Pauses;
}
}

void RecordedDataFormat::CompleteSessionRecord(RecordedData& d)
{
    // Works on the shared record in place, so other holders of it see the values too.
    if (d.Session) WriteSessionValues(d, *d.Session);
}

CapturedData RecordedDataFormat::FormatCapturedData(const RecordedData& d)
{
    // Starts from a default record and takes over only the trial list and the session values, so
    // the shared record is not changed.
    CapturedData c;
    if (d.recordedTrialsList) c.Sessions = *d.recordedTrialsList;
    WriteSessionValues(d, c);
    return c;
}

QString RecordedDataFormat::GetSessionDataCSV(const std::vector<TrialData>& sessions)
{
    QString csv = QStringLiteral("Exercise,Trial,Targets,Correct Targets,Speed,Duration,Overload Score,RST,Score\n");
    int trial = 1;
    int targets = 0;
    QString previousVXe = QStringLiteral("");
    for (const TrialData& t : sessions) {
        // Trial numbers restart with each session mode (assessment phase) and target count.
        if (t.sVXe != previousVXe || t.iTargets != targets) {
            trial = 1;
            targets = t.iTargets;
        }
        previousVXe = t.sVXe;
        // A trial marked as last run becomes a summary row; it takes no trial number and is not
        // listed as an ordinary row.
        if (t.iLastRun == 1) {
            // The shown score is 0.7 of the stored one, rounded to two decimals: 33.33 gives about
            // 2333.1 before rounding, then 2333, then 23.33.
            const double shown = std::nearbyint(t.fScore * static_cast<double>(0.7f) * 100.0) / 100.0;
            csv += QStringLiteral("Results,,%1,,%2,%3,,,%4 (%5 shown)")
                       .arg(QString::number(t.iTargets), InvariantNumber(t.fDifficultySpeed),
                            InvariantNumber(t.fTrialDuration), InvariantNumber(t.fScore), InvariantNumber(shown));
            continue;
        }
        // A score of 0 or less leaves the last column empty.
        const QString score = t.fScore > 0 ? InvariantNumber(t.fScore) + QLatin1String(" (staircase)") : QString();
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                   .arg(CsvField(t.sVXe.section(QLatin1Char('-'), 0, 0)), QString::number(trial++),
                        QString::number(t.iTargets), QString::number(t.iNumberOfCorrectSelections),
                        InvariantNumber(t.fDifficultySpeed), InvariantNumber(t.fTrialDuration),
                        InvariantNumber(t.fOverloadScore), InvariantNumber(t.fRunningSpeedThreshold), score);
    }
    return csv;
}

QString RecordedDataFormat::TimeZoneInitials(const QString& displayName)
{
    // The split keeps empty parts, so a double space inside the name or an empty name yields an
    // empty word, and the empty result makes TimeZoneText use its offset.
    const QStringList words = displayName.trimmed().split(QLatin1Char(' '));
    QString initials;
    for (const QString& w : words) {
        if (w.isEmpty()) return {};
        initials += w.at(0);
    }
    return initials.toUpper();
}

QString RecordedDataFormat::TimeZoneText(const QTimeZone& zone, const QDateTime& at)
{
    const QString name = zone.displayName(QTimeZone::StandardTime);
    const QString initials = TimeZoneInitials(name);
    if (!initials.isEmpty()) return initials;
    const QString firstFailure = QStringLiteral("the name has an empty word");
    qCritical().noquote() << "Invalid TimeZone " + name + ": " + firstFailure;
    if (zone.isValid()) {
        // The zone's base offset, without daylight saving, as the service expects.
        const int offset = zone.standardTimeOffset(at);
        // The offset is in seconds. The sign is written separately because whole hours would lose
        // it: -1800 gives 0 hours and 30 minutes, written "-00:30", and 19800 gives "+05:30".
        const int minutes = std::abs(offset) / 60;
        return QStringLiteral("%1%2:%3")
            .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    qCritical().noquote() << "Invalid TimeZone " + name + " - " + firstFailure + " - the zone is not valid";
    return QStringLiteral("N/A");
}
