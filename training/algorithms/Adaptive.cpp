/*
 * Hands the session's calls to a StaireCase, which holds all the changing state.
 */
#include "training/algorithms/Adaptive.h"

Adaptive::Adaptive(SharedSuccessList successList_, float speed_, bool isAssessment_)
    : speed(speed_),
      successList(successList_),
      staireCase(successList_, speed_, isAssessment_),
      isAssessment(isAssessment_)
{}

std::unique_ptr<IExerciseAlgorithm> Adaptive::CreateExerciseAlgorithm() const
{
    return std::make_unique<Adaptive>(successList, speed, isAssessment);
}

float Adaptive::CalculateScore()
{
    // Must come before the mean, which pops the speeds it reads; a second call works on what the
    // first left.
    staireCase.predictLastReversal();
    return staireCase.GeometricMean();
}

float Adaptive::CalculateSpeed() { return staireCase.Calculate(); }
