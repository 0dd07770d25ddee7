#pragma once
// The own-profile form's rules, apart from its widgets: the pickers' code tables and lists,
// the birth date read from the profile and built from the pickers, and the password form's
// ordered checks.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProfileRules {
// Gender picker: 0 "M", 1 "F", 2 "O"; any other code picks nothing (-1).
QStringList GenderLabels();
int GenderIndex(const QString& code);
QString GenderCode(int index);  // empty for -1

// Purpose picker: the four words are both the options and the values sent.
QStringList Purposes();
int PurposeIndex(const QString& purpose);  // trimmed, any case; -1 when blank or unknown
QString PurposeAt(int index);

QStringList MonthNames();
// The years a birth date may take, newest first: this year less 5 down to 1900.
QStringList BirthYears(int currentYear);

// The cached birth date as written (no time-zone shift); none when it does not parse.
std::optional<QDate> StoredBirthDate(const QString& dob);
// "M/d/yyyy" from the pickers' indexes and the year's text, checked as typed dates are;
// none for a date that does not exist (2/30, 2/29 of a common year).
std::optional<QDate> BirthDate(int monthIndex, int dayIndex, const QString& year);

// The password form's checks, in order: which fields fail and the toasts shown.
struct PasswordCheck {
    bool currentMissing = false, newMissing = false, confirmMissing = false;
    bool newAndConfirmWrong = false;  // the mismatch, weak-password or same-password step failed
    QStringList toasts;
    bool Passed() const { return toasts.isEmpty() && !currentMissing && !newMissing; }
};
PasswordCheck CheckPassword(const QString& current, const QString& next, const QString& confirmation);

inline const QString PasswordsDifferText = QStringLiteral("Passwords do not match");
inline const QString WeakPasswordText = QStringLiteral(
    "Please enter a valid password that is minimum 8 characters long, has both capital and lowercase letters, and "
    "either a number or a symbol.");
inline const QString SamePasswordText = QStringLiteral("Please enter a different password than your current one.");
}
