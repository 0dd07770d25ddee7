#pragma once
// How a session gets its algorithm: fresh prototypes from the session's values, then the
// one that the trial mode names.
#include "training/algorithms/ExerciseAlgorithmFactory.h"

struct AlgorithmSettings {
    float speed = 0;  // start speed of the session or phase
    int numberOfTrials = 0;
    int numberOfTargets = 0;
    bool isAssessment = false;
    SharedSuccessList successList;
    SharedSelectionList correctSelectionList;
};

class ExerciseAlgorithmSetup {
public:
    // "overload", "stamina", "adaptive", "adaptiveMini", "fixed", "sustain", in that order.
    static void RegisterAlgorithms(const AlgorithmSettings& settings,
                                   ExerciseAlgorithmFactory& factory = ExerciseAlgorithmFactory::Instance());

    // "FixedOverride" -> "fixed", "FixedAdaptive" -> "adaptive", "FixedAdaptiveMini" -> "adaptiveMini",
    // "FixedOverload" -> "overload", "FixedSustain" -> "sustain" (any letter case); other texts as they are.
    static QString AlgorithmName(const QString& trialMode);

    // Never null: a trial mode that names no registered algorithm runs at a fixed speed, so
    // a session never asks an empty algorithm; the fallback is logged.
    static std::unique_ptr<IExerciseAlgorithm> CreateAlgorithms(
        const QString& trialMode, float fallbackSpeed,
        const ExerciseAlgorithmFactory& factory = ExerciseAlgorithmFactory::Instance());
};
