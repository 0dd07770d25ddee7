#include "session/open/PopupOpenTrainingAdvancedParams.h"

#include "session/open/OpenTraining.h"
#include "ui/builder/Controls.h"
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
    field->_numberType = NumberType::Numeric;
    field->_decimalPlaces = 1;
}
}

PopupOpenTrainingAdvancedParams* PopupOpenTrainingAdvancedParams::Create(QWidget* layer)
{
    QPointer<InputFieldNumber> index, feedback, speed;
    QPointer<Toggle> isDefault;
    auto* popup =
        Popup(QStringLiteral("Advanced parameters"),
              {Labelled(QStringLiteral("Index time (s)"), NumberField(0, 10, 0.5).Name("IndexTime").Bind(index)),
               Labelled(QStringLiteral("Feedback time (s)"),
                        NumberField(0, 10, 0.5).Name("FeedbackTime").Bind(feedback)),
               Labelled(QStringLiteral("Starting speed"), NumberField(0.1, 5, 0.1).Name("StartingSpeed").Bind(speed)),
               Switch(QStringLiteral("Use the default starting speed")).Name("IsUserDefault").Bind(isDefault)},
              {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary()).Cancels(),
               PushButton(QStringLiteral("START"), ButtonStyles::Primary()).Name("AdvancedStartButton").Submits()})
            .Name(QStringLiteral("PopupOpenTrainingAdvancedParams"))
            .Width(PopupWidth::M)
            .Build<PopupOpenTrainingAdvancedParams>(layer);
    popup->IndexTime = index;
    popup->FeedbackTime = feedback;
    popup->StartingSpeed = speed;
    popup->IsUserDefault = isDefault;
    for (InputFieldNumber* field : {index.data(), feedback.data(), speed.data()}) MakeDecimal(field);
    popup->ResetFields();
    return popup;
}

OpenTrainingRules::Advanced PopupOpenTrainingAdvancedParams::Values() const
{
    OpenTrainingRules::Advanced values;
    if (IndexTime) values.indexTime = float(IndexTime->GetValue());
    if (FeedbackTime) values.feedbackTime = float(FeedbackTime->GetValue());
    if (StartingSpeed) values.startingSpeed = float(StartingSpeed->GetValue());
    if (IsUserDefault) values.isUserDefault = IsUserDefault->IsOn();
    return values;
}

void PopupOpenTrainingAdvancedParams::ResetFields()
{
    const OpenTrainingRules::Advanced defaults;
    if (IndexTime) IndexTime->SetValue(defaults.indexTime);
    if (FeedbackTime) FeedbackTime->SetValue(defaults.feedbackTime);
    if (StartingSpeed) StartingSpeed->SetValue(defaults.startingSpeed);
    if (IsUserDefault) IsUserDefault->SetIsOnWithoutNotify(defaults.isUserDefault);
}

void PopupOpenTrainingAdvancedParams::CancelFlow(bool) { HidePopup(false); }

void PopupOpenTrainingAdvancedParams::Submit()
{
    PostSubmit();
    if (_openTraining) _openTraining->StartExercise();
}
