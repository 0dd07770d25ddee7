/*
 * Decides whether a typed program name may be used, giving the reason for the first rule it
 * breaks. IsValidProgramName tests in order for blank, forbidden symbols, length and a clash,
 * comparing names through ProgramNameKey; CheckProgramNameWithToast adds the error toast.
 */
#include "programs/catalogue/ProgramNameRule.h"

#include "ui/toasts/ShowToast.h"

#include <QRegularExpression>

namespace {
constexpr int MaxNameLength = 60;

// Built on the first call and then reused, so the pattern is compiled once.
const QRegularExpression& AllowedName()
{
    // Unicode properties: \w and \s take accented letters and every kind of blank.
    static const QRegularExpression pattern(
        QStringLiteral("^[\\w\\-\\s!'@#$%^&*()_+]+$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}
}  // namespace

bool MatchesNamePattern(const QString& name) { return AllowedName().match(name).hasMatch(); }

QString ProgramNameKey(const QString& name) { return name.trimmed().toLower(); }

ProgramNameCheck IsValidProgramName(const QString& name, const QString& ownName, const QStringList& takenNames)
{
    if (name.trimmed().isEmpty()) return {false, QStringLiteral("Please enter the program's name")};
    if (!MatchesNamePattern(name))
        return {false, QStringLiteral("The name contains forbidden symbol")};
    // Counts UTF-16 units with the outer blanks: 58 letters and 3 trailing blanks make 61 and are
    // refused.
    if (name.size() > MaxNameLength)  // untrimmed, as typed
        return {false, QStringLiteral("The name must contain a maximum of 60 characters")};
    const QString key = ProgramNameKey(name);
    // Comes before the clash test because takenNames may hold the program's own name: with ownName
    // "Alpha", typing " ALPHA " gives the key "alpha" and passes.
    if (key == ProgramNameKey(ownName)) return {};
    if (takenNames.contains(key))
        return {false, QStringLiteral("The name '") + name + QStringLiteral("' is already being used by another program.")};
    return {};
}

bool CheckProgramNameWithToast(const QString& name, const QString& ownName, const QStringList& takenNames)
{
    const ProgramNameCheck check = IsValidProgramName(name, ownName, takenNames);
    if (!check.valid) Toasts::Show(NotificationType::ERROR, check.message, 8);
    return check.valid;
}
