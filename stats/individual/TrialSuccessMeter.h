#pragma once
// One trial class's meter on the session page: how many trials fell in the class, the share
// of all trials in whole percent, and a bar that shows small shares at least at the lower
// threshold and large ones at most at the upper one, with its own fill once every trial is in
// the class.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "records/IndividualStatRecords.h"

#include <QPointer>

struct TrialSuccessMeterView {
    QPointer<Label> _value, _percentage;
    QPointer<Slider> _slider;  // a bar from 0 to 1
};

class TrialSuccessMeter : public Behaviour {
    Q_OBJECT
public:
    explicit TrialSuccessMeter(TrialSuccessMeterView built) : view(std::move(built)) {}
    const TrialSuccessMeterView view;

    double _minPercentThreshold = 0.2;
    double _maxPercentThreshold = 0.8;

    void Init(const SpiderInfo& spiderInfo, int totalTrials);
    bool IsCompleteFill() const { return _complete; }

private:
    bool _complete = false;
};
