/*
 * Adds up a class's three counts and shows them as number, percentage and bar. The texts carry the
 * true share; only the bar's value is limited.
 */
#include "stats/individual/TrialSuccessMeter.h"

#include "core/Extensions.h"
#include "ui/theme/SessionDetailStyles.h"

void TrialSuccessMeter::Init(const SpiderInfo& spiderInfo, int totalTrials)
{
    // Avoids dividing by zero; the meter keeps whatever it showed before.
    if (totalTrials == 0) return;
    const int count = spiderInfo.Low + spiderInfo.Threshold + spiderInfo.High;
    const double ratio = double(count) / totalTrials;
    if (view._value) view._value->SetText(QString::number(count));
    if (view._percentage) view._percentage->SetText(Extensions::ToDecimalFormat(ratio * 100, 0, 0, false) + QLatin1Char('%'));
    Slider* bar = view._slider;
    if (!bar) return;
    _complete = ratio >= 1;
    if (_complete) {
        bar->SetStyle(SessionDetailStyles::MeterComplete());
        bar->SetValueWithoutNotify(1);
        return;
    }
    bar->SetStyle(SessionDetailStyles::MeterIncomplete());
    double value = ratio;
    // With the default thresholds, 1 of 20 reads 5% but fills 0.2, and 19 of 20 reads 95% but
    // fills 0.8. A share of 0 stays an empty bar.
    if (ratio > 0 && ratio < _minPercentThreshold) value = _minPercentThreshold;
    else if (ratio > _maxPercentThreshold) value = _maxPercentThreshold;
    bar->SetValueWithoutNotify(float(value));
}
