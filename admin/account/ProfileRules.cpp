/*
 * Translates between picker positions, stored values and dates, and judges a password change,
 * holding no state and touching no widgets. Pickers count from 0 and use -1 for no choice; the
 * lookups return -1 for an unknown value, and the reverse lookups turn an index out of range into
 * an empty string.
 */
#include "admin/account/ProfileRules.h"

#include "engine/platform/DateTextParser.h"
#include "ui/ValidationUtils.h"

namespace ProfileRules {

namespace {
// Position links each code to its label in GenderLabels, so both lists must keep the same order
// and length.
const QStringList kGenderCodes = {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("O")};
}

QStringList GenderLabels() { return {QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Other")}; }

// The match is exact: "F" gives 1, while "f" gives -1.
int GenderIndex(const QString& code) { return int(kGenderCodes.indexOf(code)); }

QString GenderCode(int index) { return index >= 0 && index < kGenderCodes.size() ? kGenderCodes[index] : QString(); }

QStringList Purposes()
{
    return {QStringLiteral("Performance"), QStringLiteral("Wellness"), QStringLiteral("Low Functioning"),
            QStringLiteral("Other")};
}

int PurposeIndex(const QString& purpose)
{
    // Both sides are trimmed and lowercased, so " wellness " finds "Wellness" at index 1.
    const QString wanted = purpose.trimmed().toLower();
    if (wanted.isEmpty()) return -1;
    const QStringList options = Purposes();
    for (int i = 0; i < options.size(); ++i)
        if (options[i].trimmed().toLower() == wanted) return i;
    return -1;
}

QString PurposeAt(int index)
{
    const QStringList options = Purposes();
    return index >= 0 && index < options.size() ? options[index] : QString();
}

QStringList MonthNames()
{
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

QStringList BirthYears(int currentYear)
{
    QStringList years;
    // For 2025 the list runs from 2020 down to 1900, 121 entries; a current year before 1905 gives
    // an empty list.
    for (int year = currentYear - 5; year >= 1900; --year) years << QString::number(year);
    return years;
}

std::optional<QDate> StoredBirthDate(const QString& dob)
{
    const std::optional<ParsedDateText> parsed = DateTextParser::Parse(dob);
    if (!parsed || !parsed->date.isValid()) return std::nullopt;
    return parsed->date;
}

std::optional<QDate> BirthDate(int monthIndex, int dayIndex, const QString& year)
{
    if (monthIndex < 0 || dayIndex < 0 || year.isEmpty()) return std::nullopt;
    QDateTime parsed;
    // Both indexes count from 0: month 1, day 28 and year "2024" become "2/29/2024", which exists,
    // while "2023" gives a date that is refused.
    const QString text = QString::number(monthIndex + 1) + '/' + QString::number(dayIndex + 1) + '/' + year;
    if (!ValidationUtils::ValidateDate(text, parsed)) return std::nullopt;
    return parsed.date();
}

PasswordCheck CheckPassword(const QString& current, const QString& next, const QString& confirmation)
{
    PasswordCheck check;
    if (current.isEmpty()) {
        check.currentMissing = true;
        check.toasts << QStringLiteral("Please enter your current password");
    }
    if (next.isEmpty()) {
        check.newMissing = true;
        check.toasts << QStringLiteral("Please enter a new password");
    }
    if (confirmation.isEmpty()) {
        check.confirmMissing = true;
        check.toasts << QStringLiteral("Please confirm your new password");
        // Nothing can be compared without a confirmation, so the checks end here. Up to this point
        // they add up: three empty fields give three toasts.
        return check;
    }
    if (check.currentMissing || check.newMissing) return check;
    QString problem;
    // The first failing test wins, so at most one of these toasts is shown. A weak password that
    // also equals the current one is reported as weak.
    if (confirmation != next) problem = PasswordsDifferText;
    else if (!ValidationUtils::ValidatePassword(next)) problem = WeakPasswordText;
    else if (next == current) problem = SamePasswordText;
    if (!problem.isEmpty()) {
        check.newAndConfirmWrong = true;
        check.toasts << problem;
    }
    return check;
}
}
