#pragma once
// The tip of the day on a label: filled from the tip the data store holds when the label first
// becomes active.
#include "engine/core/Behaviour.h"
#include "records/ExerciseTip.h"

#include <QString>
#include <optional>

class DisplayTipOfTheDay : public Behaviour {
    Q_OBJECT
public:
    // "<b>Tip of the Day</b>" and a blank line before the tip's text in the current language;
    // empty without a tip or with a blank one.
    static QString Text(const std::optional<ExerciseTip>& tip);

protected:
    void Start() override;
};
