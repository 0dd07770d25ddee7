/*
 * Hands the session's calls, hints included, to a StaireCaseMini, which holds all the changing
 * state.
 */
#include "training/algorithms/AdaptiveMini.h"

AdaptiveMini::AdaptiveMini(SharedSuccessList successList_, float speed_, bool isAssessment_)
    : speed(speed_),
      successList(successList_),
      staireCaseMini(successList_, speed_, isAssessment_),
      isAssessment(isAssessment_)
{}

std::unique_ptr<IExerciseAlgorithm> AdaptiveMini::CreateExerciseAlgorithm() const
{
    return std::make_unique<AdaptiveMini>(successList, speed, isAssessment);
}

float AdaptiveMini::CalculateScore()
{
    // Completes the reversal speeds first, since the mean pops them.
    staireCaseMini.predictLastReversal();
    return staireCaseMini.GeometricMean();
}

float AdaptiveMini::CalculateSpeed() { return staireCaseMini.Calculate(); }
void AdaptiveMini::HandleHint(float hintSpeed) { staireCaseMini.handleHint(hintSpeed); }
// With one hint, or three and more, this also moves the speed that the next CalculateSpeed steps
// from.
float AdaptiveMini::CalculateSustainScore() { return staireCaseMini.calculateSustainScore(); }
