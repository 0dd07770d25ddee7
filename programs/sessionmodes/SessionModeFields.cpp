/*
 * Lays out the fields of a session mode as two columns and sets their formats and starting values.
 * Page1 and Page2 bind their widgets into the view they are given, so both must be built before
 * Finish, which touches the name from the first page and numbers from the second. ResetValues
 * needs only the second page. Neither checks its pointers for null.
 */
#include "programs/sessionmodes/SessionModeFields.h"

#include "programs/sessionmodes/SessionModeRules.h"
#include "ui/builder/Builder.h"
#include "ui/inputs/InputFieldNumber.h"

namespace ProgramManager {

namespace {
using namespace Builder;

Item Labelled(const QString& caption, Item control)
{
    return Column{Text(caption, TextStyles::Label()), std::move(control)}.Spacing(Space::XS);
}

// Used for the three advanced values only; targets and seconds step by 1 and keep the format
// NumberField gives them.
void Decimal(InputFieldNumber* field, int places)
{
    field->_numberType = NumberType::Numeric;
    field->_decimalPlaces = places;
}
}  // namespace

// Adaptive starts on, and the shared TrialModeGroup makes it and Fixed exclude each other. The
// type dropdown starts at index 0, the first entry of TypeOptions.
Item SessionModeFieldsView::Page1(SessionModeFieldsView& v)
{
    return Column{
        Labelled(QStringLiteral("NAME"),
                 Row{Field(Styles::Field(), QStringLiteral("Session mode name"))
                         .Name("SessionModeName")
                         .Stretch(1)
                         .Bind(v.Name),
                     Text(QStringLiteral("\u270E"), TextStyles::Link()).Bind(v.NameEditIcon)}
                     .Spacing(Space::S)),
        Labelled(QStringLiteral("TYPE"),
                 Row{DropdownList(SessionModeRules::TypeOptions())
                         .Value(0)
                         .Name("SessionModeType")
                         .FixedWidth(Sizes::SidebarWidth)
                         .Bind(v.DropdownType),
                     Spacer()}),
        Labelled(QStringLiteral("DESCRIPTION"),
                 Field(Styles::Field(), QStringLiteral("What the trainee does")).Name("SessionModeDescription").Bind(v.Description)),
        Labelled(QStringLiteral("TRIAL MODE"),
                 Row{Radio(QStringLiteral("Adaptive")).InGroup(v.TrialModeGroup).On().Name("SessionModeAdaptive").Bind(v.IsGuided),
                     Radio(QStringLiteral("Fixed")).InGroup(v.TrialModeGroup).Name("SessionModeFixed").Bind(v.IsFixed),
                     Spacer()}
                     .Spacing(Space::L)),
        Switch(QStringLiteral("Optic flow")).Name("SessionModeOpticFlow").Bind(v.IsOpticFlow),
    }
        .Spacing(Space::M)
        .Margins(Insets::None);
}

// The range of 4 to 8 seconds matches RuleOf for each known type but sustain, which may go up to
// 10 there. Each advanced value sits in a column of its own bound to AdvancedRow, so it can be
// shown or hidden singly, while AdvancedRows covers all three.
Item SessionModeFieldsView::Page2(SessionModeFieldsView& v)
{
    const auto number = [](const QString& caption, double min, double max, double step, QPointer<InputFieldNumber>& slot,
                           const QString& name) {
        return Labelled(caption, NumberField(min, max, step).Name(name).Bind(slot));
    };
    return Column{
        Row{number(QStringLiteral("TARGETS"), 1, 8, 1, v.TargetsInput, QStringLiteral("SessionModeTargets")),
            number(QStringLiteral("SECONDS PER TRIAL"), 4, 8, 1, v.SecondsInput, QStringLiteral("SessionModeSeconds")),
            Spacer()}
            .Spacing(Space::XL)
            .Name("SessionModeBaseParams")
            .Bind(v.BaseParams),
        Row{Radio(QStringLiteral("Default values")).InGroup(v.ValuesGroup).On().Name("SessionModeUserDefault").Bind(v.IsUserDefault),
            Radio(QStringLiteral("Advanced values")).InGroup(v.ValuesGroup).Name("SessionModeAdvanced").Bind(v.IsAdvancedParams),
            Spacer()}
            .Spacing(Space::L)
            .Bind(v.AdvancedChoice),
        Grid{{Column{number(QStringLiteral("INDEX TIME (S)"), 0.5, 10, 0.5, v.IndexTime, QStringLiteral("SessionModeIndexTime"))}
                  .Margins(Insets::None)
                  .Bind(v.AdvancedRow[0]),
              Column{number(QStringLiteral("FEEDBACK TIME (S)"), 0.5, 10, 0.5, v.FeedbackTime,
                            QStringLiteral("SessionModeFeedbackTime"))}
                  .Margins(Insets::None)
                  .Bind(v.AdvancedRow[1])},
             {Column{number(QStringLiteral("STARTING SPEED"), 0.1, 5, 0.1, v.StartingSpeed,
                            QStringLiteral("SessionModeStartingSpeed"))}
                  .Margins(Insets::None)
                  .Bind(v.AdvancedRow[2]),
              Spacer()}}
            .Spacing(Space::XL, Space::M)
            .Name("SessionModeAdvancedParams")
            .Bind(v.AdvancedRows),
    }
        .Spacing(Space::M)
        .Margins(Insets::None);
}

// One decimal is enough for the two times, which step by 0.5. Starting speed steps by 0.1 but
// keeps two places, so a value such as 0.25 is not cut to one decimal.
void SessionModeFieldsView::Finish() const
{
    Decimal(IndexTime, 1);
    Decimal(FeedbackTime, 1);
    Decimal(StartingSpeed, 2);
    Name->SetCharacterLimit(60);
}

// With the ranges from Page2 the two zeros end up as 1 target and 4 seconds, the lowest values
// allowed; the other three already lie within their ranges.
void SessionModeFieldsView::ResetValues() const
{
    IndexTime->SetValue(2.5);
    FeedbackTime->SetValue(3);
    StartingSpeed->SetValue(1);
    TargetsInput->SetValue(0);
    SecondsInput->SetValue(0);
}

// Only the chosen toggle is set, since its group switches the other one off. A null toggle is
// ignored.
void SessionModeFieldsView::Choose(Toggle* on)
{
    if (on) on->SetIsOn(true);
}

}  // namespace ProgramManager
