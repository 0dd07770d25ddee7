#pragma once
// The adaptive staircase: the speed steps up after a success and down after a failure, by a
// fraction that shrinks as the results reverse; the score is the geometric mean of the
// latest reversal speeds.
#include "training/algorithms/IExerciseAlgorithm.h"

#include <stack>

class StaireCase {
public:
    StaireCase(SharedSuccessList successList, float speed, bool isAssessment);
    virtual ~StaireCase() = default;

    // Reversal bookkeeping on the shared list, then the next speed (also kept as Speed).
    float Calculate();
    void CalculateReversals(const QStringList& successList);
    virtual float adjustSpeed(float speed, const QString& result, int reversals);

    // Pushes the final speed as a reversal when the last trial made none.
    void predictLastReversal();
    // Pops up to the 4 latest reversal speeds; 1 when there are none.
    float GeometricMean();

    void handleHint(float hintSpeed);
    virtual float calculateSustainScore();

    // Widened to double, rounded to 2 decimals with ties to even, narrowed back.
    static float RoundSpeed(float speed);

    SharedSuccessList SuccessList;
    float Speed = 0;

    int NumberOfReversals() const { return _numberOfReversals; }
    int NumberOfHints() const { return _numberOfHints; }
    float AccelerationPercentage() const { return _accelerationPercentage; }
    bool IsAssessment() const { return _isAssessment; }

protected:
    int _numberOfReversals = 0;
    std::stack<float> _reversalsStack;
    std::stack<bool> _reversalsTracker;
    int _numberOfHints = 0;
    std::stack<float> _hintSpeeds;
    float _accelerationPercentage = 0;
    bool _isAssessment = false;
};
