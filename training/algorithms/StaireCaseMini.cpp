/*
 * Replaces the step sizes and the sustain score of StaireCase while its reversal handling stays in
 * force.
 */
#include "training/algorithms/StaireCaseMini.h"

float StaireCaseMini::adjustSpeed(float speed, const QString& result, int reversals)
{
    const float p = reversals < 2 && _isAssessment ? 0.24f : 0.12f;
    _accelerationPercentage = p;
    if (result == QLatin1String("success")) speed = speed + p * speed;
    else if (result == QLatin1String("fail")) speed = speed - p * speed;
    return RoundSpeed(speed);
}

float StaireCaseMini::calculateSustainScore()
{
    // Read before the base call, which empties the stack in just the cases where Speed is
    // replaced.
    const auto h = _hintSpeeds.size();
    const float score = StaireCase::calculateSustainScore();
    if (h == 1 || h >= 3) Speed = score;
    return score;
}
