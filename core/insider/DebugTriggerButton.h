#pragma once
// One button of the tour tester panel: fires its trigger with its parameters, bypassing the
// seen count so the tours it opens can be replayed. The demo's how-to and the display set-up
// open the training scene instead, which fires its own tour.
#include "core/tours/SequenceTrigger.h"
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QString>

#include <vector>

class Button;

struct TriggerParams {
    QString Key, Value;
};

class DebugTriggerButton : public Behaviour {
    Q_OBJECT
public:
    SequenceTrigger _trigger = SequenceTrigger::Test;
    std::vector<TriggerParams> _triggerParams;  // in order; keys unique within a button

    void TriggerEvent();

protected:
    void Awake() override;
};
