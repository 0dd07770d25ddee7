#pragma once
// The session-mode form rules the list page and the wizard's popup share: the type options
// and what each allows, the preset of a type, the texts shown for a mode, the name rule and
// the record sent. Pure: the screens apply the results to their widgets.
#include "programs/catalogue/InstanceLookup.h"
#include "records/ProgramCatalogue.h"
#include "records/ProgramRequests.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace SessionModeRules {

inline const QString NameErrorText = QStringLiteral("The name should not be empty and contain any symbol.");
inline const QString NewSessionModeText = QStringLiteral("New Session Mode");

// "CORE", "SUSTAIN", "OVERLOAD", "DISTRIBUTE", "SELECTIVE", "DYNAMIC": the options as shown.
const QStringList& TypeOptions();
// The option whose text matches the type name (trimmed, any letter case), or -1.
int OptionIndexOf(const QString& type);

// What a type allows. An unknown type changes nothing (known false).
struct TypeRule {
    bool known = false;
    bool adaptiveAllowed = false;
    int minSeconds = 0;
    int maxSeconds = 0;
};
TypeRule RuleOf(const QString& type);
// The types an adaptive trial mode exists for: core, selective, distribute, dynamic.
bool IsGuidedType(const QString& type);

// The preset of a type: the first default mode whose Instance is the type's name.
std::shared_ptr<GetOrgProgramsResponseVXe> FindPreset(const InstanceLookup<GetOrgProgramsResponseVXe>& modes,
                                                     const QString& type);

// "12 Trials - Used in <color=…>0</color> Programs": the count in the used-in colour of the theme.
QString UsedInText(const GetOrgProgramsResponseVXe& mode);
// The popup's trials line of a preset: "1 Trial" or "12 Trials".
QString TrialsText(const GetOrgProgramsResponseVXe& preset);
// A row's label: "[4T8S]".
QString TargetDurationText(const GetOrgProgramsResponseVXe& mode);

bool IsValidName(const QString& name);

// How the two screens read a stored trial mode. The list finds "fixed" anywhere in the text
// of a type that has an adaptive mode; the popup reads only its start, and then the type's
// rule turns a type without an adaptive mode fixed.
bool ListReadsFixed(const QString& type, const QString& trialMode);
bool PopupReadsFixed(const QString& trialMode);
bool PopupOpensFixed(const QString& type, const QString& trialMode);

// The three values count as the mode's own only when all are above 0.
bool HasAdvancedValues(double indexDuration, double answerDuration, double speedOverride);
// A whole number held as text ("8", " 8 "), or nothing.
std::optional<int> WholeNumber(const QString& text);

// What the form shows when it is sent.
struct FormState {
    QString typeText;  // the chosen option as shown
    bool adaptiveShown = false, adaptiveOn = false;
    bool opticShown = true, opticOn = false;
    bool userDefault = true;
    QString name, description;
    int targets = 0, seconds = 0;
    double indexDuration = 0, answerDuration = 0, speedOverride = 0;
};
// The body sent: flags only while their toggle shows, the three advanced values 0 for an
// adaptive mode or the default values.
OrgProgramsVXe Record(const FormState& form);

}  // namespace SessionModeRules
