/*
 * Turns a milestone's id and raw value into an English sentence, and its date into a short label.
 * The id picks the sentence and also how the value is read: as a whole number, a decimal or an
 * "N,unit" pair. Numbers are parsed in the C locale, so the user's regional settings don't change
 * the result. No state is kept, and unreadable numbers fall back to a default instead of failing.
 */
#include "core/tables/MilestoneText.h"

#include "core/Extensions.h"

#include <QLocale>

#include <optional>

namespace {
// A whole number, or nothing when the text is not one.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    // " 12 " gives 12, while an empty text or "2.5" gives nothing.
    const int n = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString Plural(int n, const QString& one, const QString& many)
{
    return n == 1 ? QStringLiteral("1 ") + one : QString::number(n) + QLatin1Char(' ') + many;
}
}

QString MilestoneText::FormatMilestoneText(const QString& id, const QString& value, const QString& userName)
{
    const bool several = userName.trimmed().isEmpty();
    // The subject already holds its verb, so each sentence below continues with a participle.
    const QString subject = several ? QStringLiteral("users have") : userName + QStringLiteral(" has");
    const int number = WholeNumber(value).value_or(0);
    if (id == QLatin1String("complete_session")) {
        // Read again without the fallback to 0, because here a missing number differs from zero:
        // "0" gives "achieved 0 sessions", an empty value the baseline sentence.
        const std::optional<int> sessions = WholeNumber(value);
        if (!sessions) return subject + QStringLiteral(" completed their initial baseline");
        if (*sessions == 1) return subject + QStringLiteral(" completed their 1st session");
        return subject + QStringLiteral(" achieved %1 sessions").arg(*sessions);
    }
    if (id == QLatin1String("improvement_rate")) {
        bool ok = false;
        const double rate = QLocale::c().toDouble(value.trimmed(), &ok);
        // Both values go in with one arg call, so a "%2" inside a user name is not taken for a
        // placeholder. A value of "12.50" prints as 12.5%.
        return QStringLiteral("%1 achieved an improvement rate of %2%").arg(subject, QString::number(ok ? rate : 0));
    }
    if (id == QLatin1String("session_inactivity")) {
        // "N,unit": days when the unit is "day", months otherwise (also without a unit).
        const int comma = value.indexOf(QLatin1Char(','));
        // "3,day" splits at index 1 into 3 and "day", giving "3 days"; a plain "1" has no comma
        // and gives "1 month".
        const int n = WholeNumber(comma < 0 ? value : value.left(comma)).value_or(0);
        const bool days = comma >= 0 && value.mid(comma + 1).trimmed() == QLatin1String("day");
        const QString span = days ? Plural(n, QStringLiteral("day"), QStringLiteral("days"))
                                  : Plural(n, QStringLiteral("month"), QStringLiteral("months"));
        return (several ? QStringLiteral("users have been") : userName + QStringLiteral(" has been")) +
               QStringLiteral(" inactive for ") + span;
    }
    if (id == QLatin1String("weekly_session_streak"))
        return subject + QStringLiteral(" completed ") + Plural(number, QStringLiteral("session"), QStringLiteral("sessions")) +
               QStringLiteral(" in 1 week");
    if (id == QLatin1String("new_signup")) return subject + QStringLiteral(" signed up using your referral link!");
    if (id == QLatin1String("new_signup_baseline"))
        return subject + QStringLiteral(" signed up for a free attention test using your referral link!");
    if (id == QLatin1String("b2b2c_user_decline"))
        return subject + QStringLiteral(" not accepted the invitation to join your organization.");
    if (id == QLatin1String("b2b2c_upgrade")) return subject + QStringLiteral(" upgraded to a paid account!");
    // An unknown id yields an empty string.
    return {};
}

QString MilestoneText::FormatDate(const QDateTime& date, const QDate& today)
{
    // Counts calendar days and ignores the time: 23:59 last night is already "Yesterday" at 00:01.
    // From 3 March to 10 March is 7, "7 days ago"; a day later the written date appears.
    const qint64 days = date.date().daysTo(today);
    if (days <= 0) return QStringLiteral("Today");
    if (days == 1) return QStringLiteral("Yesterday");
    if (days <= 7) return QStringLiteral("%1 days ago").arg(days);
    return Extensions::ToDateStringPretty(date, QStringLiteral("MMM dd, yyyy"));
}

QDateTime MilestoneText::ParseDate(const QString& text)
{
    QDateTime date;
    Extensions::TryToDateTime(text, date);
    return date;
}
