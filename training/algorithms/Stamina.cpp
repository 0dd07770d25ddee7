/*
 * Rates a run at constant speed by the targets identified beyond the expected guesses. The
 * two-argument CalculateScore stores the trial and miss counts, and the getters derive everything
 * else from them on each call. The guess share comes from a table keyed by target count.
 */
#include "training/algorithms/Stamina.h"

#include <QtDebug>

Stamina::Stamina(float speed_, int numTargets_) : speed(speed_), numTargets(numTargets_) {}

std::unique_ptr<IExerciseAlgorithm> Stamina::CreateExerciseAlgorithm() const
{
    return std::make_unique<Stamina>(speed, numTargets);
}

float Stamina::CalculateScore()
{
    // The counts are those of the last two-argument call, or the initial ones if there was none.
    qWarning() << "Stamina score needs the trials run and the targets missed; using the stored counts";
    return GetOverallScore();
}

float Stamina::CalculateScore(int numTrials_, int numTargetsMissed_)
{
    numTrials = numTrials_;
    numTargetsMissed = numTargetsMissed_;
    return GetOverallScore();
}

// GetTargetRatio is a percentage, hence the division; 0 gives half the speed and 100 one and a
// half times the speed.
float Stamina::GetOverallScore() const { return speed * 0.5f + speed * (GetTargetRatio() / 100.0f); }

float Stamina::GetSuccessAsSpeed() const { return speed * GetTargetRatio() / 100.0f; }

float Stamina::GuessMultiplier() const
{
    if (const auto it = TGMultiplier.find(numTargets); it != TGMultiplier.end()) return it->second;
    // Needs at least one table entry, since both ends are dereferenced.
    const int nearest =
        numTargets < TGMultiplier.begin()->first ? TGMultiplier.begin()->first : TGMultiplier.rbegin()->first;
    qWarning() << "No stamina guess multiplier for" << numTargets << "targets; using the one for" << nearest;
    return TGMultiplier.at(nearest);
}

float Stamina::GetTargetGuesses() const { return GuessMultiplier() * static_cast<float>(GetTotalTargets()); }

float Stamina::GetTargetRatio() const
{
    const float g = GetTargetGuesses();
    const float room = static_cast<float>(GetTotalTargets()) - g;
    // Written as a negated comparison so that a NaN would end up here too.
    if (!(room > 0)) {
        // No trial (or no target) leaves nothing to rate.
        qWarning() << "Stamina ratio undefined for" << numTrials << "trials of" << numTargets << "targets; using 0";
        return 0;
    }
    // With a multiplier of 0.5, 10 trials of 4 targets and 10 misses give 30 identified, 20
    // guesses and 20 of room, so 50 percent. More misses can take the result below 0.
    return (static_cast<float>(GetTargetsIdentified()) - g) / room * 100.0f;
}

float Stamina::GetTargetSuccesses() const { return static_cast<float>(GetTargetsIdentified()) - GetTargetGuesses(); }
float Stamina::GetTargetsRemaining() const { return static_cast<float>(GetTotalTargets()) - GetTargetGuesses(); }
// Works from misses, so with no misses stored every target counts as identified.
int Stamina::GetTargetsIdentified() const { return GetTotalTargets() - numTargetsMissed; }
int Stamina::GetTotalTargets() const { return numTrials * numTargets; }
