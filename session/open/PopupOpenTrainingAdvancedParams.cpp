/*
 * Builds the advanced-timings popup and turns its fields into the Advanced values of a run. The
 * page reads Values at every start, whether or not the popup was ever opened, so the fields must
 * hold valid defaults from the moment of creation. Submitting hands over to the page's
 * StartExercise, which then does the same checks as the start button.
 */
#include "session/open/PopupOpenTrainingAdvancedParams.h"

#include "session/open/OpenTraining.h"
#include "ui/builder/Controls.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Popup.h"

using namespace Builder;

namespace {
Item Labelled(const QString& caption, Item control)
{
    return Column{Text(caption, TextStyles::Label()), std::move(control)}.Spacing(Space::XS);
}

void MakeDecimal(InputFieldNumber* field)
{
    if (!field) return;
    // One decimal place matches the steps of 0.5 and 0.1; whole numbers could not show a speed of
    // 0.1.
    field->_numberType = NumberType::Numeric;
    field->_decimalPlaces = 1;
}
}

PopupOpenTrainingAdvancedParams* PopupOpenTrainingAdvancedParamsView::Create(QWidget* layer)
{
    PopupOpenTrainingAdvancedParamsView v;
    // Both time fields accept 0, which ApplyChoice later replaces with 2.5 s for the index time
    // and 3 s for the feedback time.
    v.frame =
        Popup(QStringLiteral("Advanced parameters"),
              {Labelled(QStringLiteral("Index time (s)"), NumberField(0, 10, 0.5).Name("IndexTime").Bind(v.IndexTime)),
               Labelled(QStringLiteral("Feedback time (s)"),
                        NumberField(0, 10, 0.5).Name("FeedbackTime").Bind(v.FeedbackTime)),
               Labelled(QStringLiteral("Starting speed"),
                        NumberField(0.1, 5, 0.1).Name("StartingSpeed").Bind(v.StartingSpeed)),
               Switch(QStringLiteral("Use the default starting speed")).Name("IsUserDefault").Bind(v.IsUserDefault)},
              {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary()).Cancels(),
               PushButton(QStringLiteral("START"), ButtonStyles::Primary()).Name("AdvancedStartButton").Submits()})
            .Name(QStringLiteral("PopupOpenTrainingAdvancedParams"))
            .Width(PopupWidth::M)
            .Make(layer);
    for (InputFieldNumber* field : {v.IndexTime.data(), v.FeedbackTime.data(), v.StartingSpeed.data()})
        MakeDecimal(field);
    // Taken out before v is moved into the popup in the next statement.
    QWidget* root = v.frame.root;
    auto* popup = Engine::AddComponent<PopupOpenTrainingAdvancedParams>(root, std::move(v));
    // Gives the fields their defaults, so a start from the page without opening this popup runs
    // with 2.5 s, 3 s and the mode's own speed.
    popup->ResetFields();
    return popup;
}

OpenTrainingRules::Advanced PopupOpenTrainingAdvancedParams::Values() const
{
    // Starts from the defaults, so a field that no longer exists leaves its default in place.
    OpenTrainingRules::Advanced values;
    if (view.IndexTime) values.indexTime = float(view.IndexTime->GetValue());
    if (view.FeedbackTime) values.feedbackTime = float(view.FeedbackTime->GetValue());
    if (view.StartingSpeed) values.startingSpeed = float(view.StartingSpeed->GetValue());
    if (view.IsUserDefault) values.isUserDefault = view.IsUserDefault->IsOn();
    return values;
}

void PopupOpenTrainingAdvancedParams::ResetFields()
{
    const OpenTrainingRules::Advanced defaults;
    if (view.IndexTime) view.IndexTime->SetValue(defaults.indexTime);
    if (view.FeedbackTime) view.FeedbackTime->SetValue(defaults.feedbackTime);
    if (view.StartingSpeed) view.StartingSpeed->SetValue(defaults.startingSpeed);
    // Set without notifying, so a reset does not look like a change made by the user.
    if (view.IsUserDefault) view.IsUserDefault->SetIsOnWithoutNotify(defaults.isUserDefault);
}

// The argument is ignored: false is passed on whatever the caller asks, and the entries stay.
void PopupOpenTrainingAdvancedParams::CancelFlow(bool) { HidePopup(false); }

void PopupOpenTrainingAdvancedParams::Submit()
{
    // Runs before the start; StartExercise then hides the popup if it is still open.
    PostSubmit();
    if (_openTraining) _openTraining->StartExercise();
}
