#pragma once
// The trainers' timings popup as the open-training page places it: index time, feedback time,
// starting speed and the switch that keeps the mode's own speed. The widgets its controller
// (PopupOpenTrainingAdvancedParams) needs; Create builds them with the Popup item and makes the
// controller, closed, with the default timings.
#include "engine/widgets/Toggle.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupOpenTrainingAdvancedParams;

struct PopupOpenTrainingAdvancedParamsView {
    PopupFrameView frame;
    QPointer<InputFieldNumber> IndexTime, FeedbackTime, StartingSpeed;
    QPointer<Toggle> IsUserDefault;  // on: the mode's own starting speed

    static PopupOpenTrainingAdvancedParams* Create(QWidget* layer);
};
