/*
 * Steps the speed after each result and records the speeds at which the results turned. Calculate
 * runs once per appended result: it first updates the reversals, then adjusts Speed with the new
 * count. At the end predictLastReversal completes the recorded speeds and GeometricMean consumes
 * them. Hints are stacked separately and matter only to the sustain score.
 */
#include "training/algorithms/StaireCase.h"

#include <cmath>

StaireCase::StaireCase(SharedSuccessList successList, float speed, bool isAssessment)
    : SuccessList(std::move(successList)),
      Speed(speed),
      _isAssessment(isAssessment)
{}

float StaireCase::Calculate()
{
    static const QStringList kNone;
    const QStringList& list = SuccessList ? *SuccessList : kNone;
    CalculateReversals(list);
    // With no result yet there is nothing to step on; the speed stays.
    if (list.isEmpty()) return Speed;
    Speed = adjustSpeed(Speed, list.last(), _numberOfReversals);
    return Speed;
}

void StaireCase::CalculateReversals(const QStringList& successList)
{
    const auto n = successList.size();
    if (n < 2) return;
    // Only the last two results are compared, so a second call for the same result would count its
    // reversal twice.
    if (successList[n - 1] != successList[n - 2]) {
        ++_numberOfReversals;
        // Speed has not been adjusted yet, so this is the speed before the step that answers the
        // reversal.
        _reversalsStack.push(Speed);
        _reversalsTracker.push(true);
    } else {
        _reversalsTracker.push(false);
    }
}

float StaireCase::adjustSpeed(float speed, const QString& result, int reversals)
{
    const bool success = result == QLatin1String("success");
    float p;
    // From 10, a first success gives 15.8. A failure next is reversal 1, which records 15.8 and,
    // outside an assessment, steps down by 0.37 to 9.95.
    if (reversals < (_isAssessment ? 2 : 3)) p = success ? 0.58f : 0.37f;
    else if (reversals < 5) p = success ? 0.26f : 0.21f;
    else p = success ? 0.12f : 0.11f;
    _accelerationPercentage = p;
    if (success) speed = speed + p * speed;
    else if (result == QLatin1String("fail")) speed = speed - p * speed;
    return RoundSpeed(speed);
}

void StaireCase::predictLastReversal()
{
    // Empty until two results have been compared; then nothing is pushed and the mean falls back
    // to 1.
    if (_reversalsTracker.empty()) return;
    const bool wasReversal = _reversalsTracker.top();
    _reversalsTracker.pop();
    if (!wasReversal) _reversalsStack.push(Speed);
}

float StaireCase::GeometricMean()
{
    const int k = std::min<int>(static_cast<int>(_reversalsStack.size()), 4);
    if (k == 0) return 1;
    float product = 1;
    for (int i = 0; i < k; ++i) {
        product *= _reversalsStack.top();
        _reversalsStack.pop();
    }
    // The k-th root of the product: recorded speeds 4 and 9 give 6.
    return std::pow(product, 1.0f / static_cast<float>(k));
}

void StaireCase::handleHint(float hintSpeed)
{
    _hintSpeeds.push(hintSpeed);
    ++_numberOfHints;
}

float StaireCase::calculateSustainScore()
{
    const auto h = _hintSpeeds.size();
    // Three hints leave at least one older than the latest two, so m is not 0. Hints 1, 2, 3, 4
    // average to 1.5 for the older pair and 3.5 for the latest, giving 2.5.
    if (h >= 3) {
        float latest = _hintSpeeds.top();
        _hintSpeeds.pop();
        latest += _hintSpeeds.top();
        _hintSpeeds.pop();
        float older = 0;
        int m = 0;
        while (!_hintSpeeds.empty()) {
            older += _hintSpeeds.top();
            _hintSpeeds.pop();
            ++m;
        }
        return (older / static_cast<float>(m) + latest * 0.5f) * 0.5f;
    }
    if (h == 1) {
        const float hint = _hintSpeeds.top();
        _hintSpeeds.pop();
        return (Speed + hint) * 0.5f;
    }
    // Reached with no hint or with two; two stay on the stack and count once a third arrives.
    return Speed;
}

float StaireCase::RoundSpeed(float speed)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double scaled = static_cast<double>(speed) * 100.0;
    // A tie goes to the even digit: 0.125 becomes 12.5, then 12, and returns 0.12.
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}
