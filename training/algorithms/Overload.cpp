/*
 * Scores a run at constant speed by how far the correct choices exceed the expected guesses. The
 * counts are worked out anew on each call from the trial and target numbers and the shared
 * selection list, so the score follows that list as it grows.
 */
#include "training/algorithms/Overload.h"

#include <QtDebug>
#include <numeric>

Overload::Overload(float speed_, int numTrials_, int numTargets_, SharedSelectionList correctSelectionList_)
    : speed(speed_),
      numTrials(numTrials_),
      numTargets(numTargets_),
      correctSelectionList(std::move(correctSelectionList_))
{}

std::unique_ptr<IExerciseAlgorithm> Overload::CreateExerciseAlgorithm() const
{
    return std::make_unique<Overload>(speed, numTrials, numTargets, correctSelectionList);
}

// Also changes what CalculateSpeed returns and what later copies start from.
void Overload::UpdateProperties(float speed_, int numTrials_, int numTargets_)
{
    speed = speed_;
    numTrials = numTrials_;
    numTargets = numTargets_;
}

// A ratio of 0 gives half the speed, a ratio of 1 one and a half times the speed.
float Overload::CalculateScore() { return speed * targetRatio() + speed * 0.5f; }

int Overload::totalTargets() const { return numTargets * numTrials; }

float Overload::targetGuesses() const
{
    return static_cast<float>(numTargets) * 0.125f * static_cast<float>(totalTargets());
}

int Overload::totalCorrectSelections() const
{
    if (!correctSelectionList) return 0;
    return std::accumulate(correctSelectionList->begin(), correctSelectionList->end(), 0);
}

float Overload::targetSuccess() const { return static_cast<float>(totalCorrectSelections()) - targetGuesses(); }
float Overload::remainingTargets() const { return static_cast<float>(totalTargets()) - targetGuesses(); }

float Overload::targetRatio() const
{
    const float room = remainingTargets();
    // 4 targets over 10 trials make 40 in total and 20 guesses; 30 correct leave 10 of 20, a ratio
    // of 0.5. Fewer correct than guessed makes it negative.
    if (room > 0) return targetSuccess() / room;
    const int total = totalTargets();
    qWarning() << "Overload chance term has no room at" << numTargets << "targets and" << numTrials
               << "trials; scoring without it";
    return total > 0 ? static_cast<float>(totalCorrectSelections()) / static_cast<float>(total) : 0.0f;
}
