#pragma once
// The trainers' timings of an open-training run: index time, feedback time and a starting
// speed that replaces the mode's own unless the default is kept. Its submit starts the run as
// the page's start button does; closing keeps what was entered.
#include "session/open/OpenTrainingRules.h"
#include "ui/popups/PopupManager.h"

#include "engine/widgets/Toggle.h"
#include "ui/inputs/InputFieldNumber.h"

#include <QPointer>

class OpenTraining;

class PopupOpenTrainingAdvancedParams : public PopupManager {
public:
    // Built closed into `layer`, with the default timings.
    static PopupOpenTrainingAdvancedParams* Create(QWidget* layer);

    QPointer<InputFieldNumber> IndexTime, FeedbackTime, StartingSpeed;
    QPointer<Toggle> IsUserDefault;  // on: the mode's own starting speed
    QPointer<OpenTraining> _openTraining;

    OpenTrainingRules::Advanced Values() const;
    void ResetFields() override;
    // Closing keeps the values, as a start from the page does.
    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;
};
