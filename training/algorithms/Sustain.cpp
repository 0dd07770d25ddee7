/*
 * Builds the algorithm around a StaireCase and makes new instances from the stored list and speed.
 */
#include "training/algorithms/Sustain.h"

Sustain::Sustain(SharedSuccessList successList_, float speed_)
    : speed(speed_),
      successList(successList_),
      staireCase(successList_, speed_, false)
{}

std::unique_ptr<IExerciseAlgorithm> Sustain::CreateExerciseAlgorithm() const
{
    return std::make_unique<Sustain>(successList, speed);
}
