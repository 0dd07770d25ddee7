/*
 * Holds the decisions behind the session-mode form as functions without state of their own. Type
 * names are compared through Key, so "Core " and "CORE" count as the same type. RuleOf and the
 * functions that read a trial mode decide what the form allows and opens with, and Record turns
 * the form's final state into the request.
 */
#include "programs/sessionmodes/SessionModeRules.h"

#include "programs/catalogue/ProgramNameRule.h"
#include "ui/theme/ProgramPalette.h"

namespace SessionModeRules {

namespace {
QString Key(const QString& text) { return text.trimmed().toLower(); }
}  // namespace

const QStringList& TypeOptions()
{
    // A position in this list is the dropdown's index and what OptionIndexOf returns, so a new
    // order changes what a stored index means.
    static const QStringList options{QStringLiteral("CORE"),       QStringLiteral("SUSTAIN"),
                                     QStringLiteral("OVERLOAD"),   QStringLiteral("DISTRIBUTE"),
                                     QStringLiteral("SELECTIVE"), QStringLiteral("DYNAMIC")};
    return options;
}

int OptionIndexOf(const QString& type)
{
    const QString key = Key(type);
    const QStringList& options = TypeOptions();
    for (int i = 0; i < options.size(); ++i)
        if (Key(options[i]) == key) return i;
    return -1;
}

bool IsGuidedType(const QString& type)
{
    const QString key = Key(type);
    return key == QLatin1String("core") || key == QLatin1String("selective") || key == QLatin1String("distribute") ||
           key == QLatin1String("dynamic");
}

TypeRule RuleOf(const QString& type)
{
    const QString key = Key(type);
    if (IsGuidedType(key)) return {true, true, 4, 8};
    if (key == QLatin1String("sustain")) return {true, false, 4, 10};
    if (key == QLatin1String("overload")) return {true, false, 4, 8};
    return {};
}

// The type is trimmed but Instance is only lower-cased, so an Instance with blanks around it does
// not match. Returns null when no preset fits.
std::shared_ptr<GetOrgProgramsResponseVXe> FindPreset(const InstanceLookup<GetOrgProgramsResponseVXe>& modes,
                                                     const QString& type)
{
    const QString key = Key(type);
    for (const auto& mode : modes.InOrder())
        if (mode->IsDefault && mode->Instance.toLower() == key) return mode;
    return nullptr;
}

// All five values go into one arg call, which fills the places in a single pass, so a percent sign
// inside a value is left alone. With iTrials "12" and one program it reads "12 Trials - Used in 1
// Program", the 1 wrapped in the colour tag.
QString UsedInText(const GetOrgProgramsResponseVXe& mode)
{
    const int programs = int(mode.UsedInVXp.size());
    const QString count = Palette::UsedInCount().name(QColor::HexRgb).toUpper();  // "#FFFFFF"
    return QStringLiteral("%1 %2 - Used in <color=%3>%4</color> %5")
        .arg(mode.iTrials, mode.iTrials == QLatin1String("1") ? QStringLiteral("Trial") : QStringLiteral("Trials"),
             count, QString::number(programs), programs == 1 ? QStringLiteral("Program") : QStringLiteral("Programs"));
}

QString TrialsText(const GetOrgProgramsResponseVXe& preset)
{
    return preset.iTrials == QLatin1String("1") ? QStringLiteral("1 Trial") : preset.iTrials + " Trials";
}

QString TargetDurationText(const GetOrgProgramsResponseVXe& mode)
{
    return "[" + mode.iTargets + "T" + mode.fTrialDuration + "S]";
}

bool IsValidName(const QString& name) { return !name.isEmpty() && MatchesNamePattern(name); }

// A type outside the guided ones reads as fixed whatever its text says, and that includes an
// unknown type.
bool ListReadsFixed(const QString& type, const QString& trialMode)
{
    return !IsGuidedType(type) || trialMode.toLower().contains(QLatin1String("fixed"));
}

bool PopupReadsFixed(const QString& trialMode) { return trialMode.toLower().startsWith(QLatin1String("fixed")); }

// Unlike ListReadsFixed, an unknown type is not forced to fixed here; only the trial mode's text
// counts then.
bool PopupOpensFixed(const QString& type, const QString& trialMode)
{
    const TypeRule rule = RuleOf(type);
    return PopupReadsFixed(trialMode) || (rule.known && !rule.adaptiveAllowed);
}

bool HasAdvancedValues(double indexDuration, double answerDuration, double speedOverride)
{
    return indexDuration > 0 && answerDuration > 0 && speedOverride > 0;
}

// Text such as "8.5", an empty string or a number too large for an int gives nothing, not 0.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

OrgProgramsVXe Record(const FormState& form)
{
    OrgProgramsVXe record;
    record.VXeTemplate = form.typeText;
    record.IsGuided = form.adaptiveShown && form.adaptiveOn;
    record.IsOpticFlow = form.opticShown && form.opticOn;
    record.name = form.name;
    record.description = form.description;
    record.iTargets = form.targets;
    record.fTrialDuration = form.seconds;
    // Zeros mean "no values of its own", which is how HasAdvancedValues reads them back. Targets
    // and seconds are sent as they are, even for an adaptive mode.
    const bool defaults = record.IsGuided || form.userDefault;
    record.fIndexDuration = defaults ? 0 : form.indexDuration;
    record.fAnswerDuration = defaults ? 0 : form.answerDuration;
    record.fSpeedOverride = defaults ? 0 : form.speedOverride;
    return record;
}

}  // namespace SessionModeRules
