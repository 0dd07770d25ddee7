#pragma once
// The fields of a session mode as both screens lay them out: what every mode has (name, type,
// description, adaptive or fixed, optic flow) and what a fixed mode needs (targets, seconds,
// the default or the advanced values and those three values). The list page shows both parts
// in one form; the wizard's popup shows them as its two pages.
#include "ui/builder/BuilderItem.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

#include <QPointer>

#include <array>

class InputFieldNumber;

namespace ProgramManager {

struct SessionModeFieldsView {
    QPointer<InputField> Name, Description;
    QPointer<Label> NameEditIcon;
    QPointer<Dropdown> DropdownType;
    QPointer<Toggle> IsOpticFlow, IsGuided, IsFixed, IsUserDefault, IsAdvancedParams;
    QPointer<ToggleGroup> TrialModeGroup, ValuesGroup;
    QPointer<QWidget> BaseParams;      // targets and seconds
    QPointer<QWidget> AdvancedChoice;  // the default-or-advanced toggles
    QPointer<QWidget> AdvancedRows;    // the three advanced values
    std::array<QPointer<QWidget>, 3> AdvancedRow;  // index time, feedback time, starting speed
    QPointer<InputFieldNumber> TargetsInput, SecondsInput, IndexTime, FeedbackTime, StartingSpeed;

    static Builder::Item Page1(SessionModeFieldsView& v);
    static Builder::Item Page2(SessionModeFieldsView& v);
    // After the build: the number formats and ranges.
    void Finish() const;

    // Index time 2.5, feedback time 3, starting speed 1, targets 0, seconds 0 (each field
    // clamps the value into its range).
    void ResetValues() const;
    // One of a pair of toggles on (the other goes off), with their listeners told.
    static void Choose(Toggle* on);
};

}  // namespace ProgramManager
