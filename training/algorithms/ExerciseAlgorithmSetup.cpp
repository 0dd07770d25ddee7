/*
 * Fills the factory with prototypes built from one session's settings, then turns a trial mode
 * into an algorithm name and has the factory build it. RegisterAlgorithms has to run before
 * CreateAlgorithms, and again whenever the settings change, because each new algorithm takes its
 * values from the prototype registered last. The staircases, Sustain and Overload receive shared
 * lists, not copies made here.
 */
#include "training/algorithms/ExerciseAlgorithmSetup.h"

#include "training/algorithms/Adaptive.h"
#include "training/algorithms/AdaptiveMini.h"
#include "training/algorithms/Fixed.h"
#include "training/algorithms/Overload.h"
#include "training/algorithms/Stamina.h"
#include "training/algorithms/Sustain.h"

#include <QtDebug>

void ExerciseAlgorithmSetup::RegisterAlgorithms(const AlgorithmSettings& s, ExerciseAlgorithmFactory& factory)
{
    factory.RegisterAlgorithm(
        QStringLiteral("overload"),
        std::make_unique<Overload>(s.speed, s.numberOfTrials, s.numberOfTargets, s.correctSelectionList));
    // No trial count is passed here; Stamina takes it together with the missed targets when the
    // score is asked for.
    factory.RegisterAlgorithm(QStringLiteral("stamina"), std::make_unique<Stamina>(s.speed, s.numberOfTargets));
    factory.RegisterAlgorithm(QStringLiteral("adaptive"),
                              std::make_unique<Adaptive>(s.successList, s.speed, s.isAssessment));
    factory.RegisterAlgorithm(QStringLiteral("adaptiveMini"),
                              std::make_unique<AdaptiveMini>(s.successList, s.speed, s.isAssessment));
    factory.RegisterAlgorithm(QStringLiteral("fixed"), std::make_unique<Fixed>(s.speed));
    factory.RegisterAlgorithm(QStringLiteral("sustain"), std::make_unique<Sustain>(s.successList, s.speed));
}

QString ExerciseAlgorithmSetup::AlgorithmName(const QString& trialMode)
{
    static const std::pair<const char*, const char*> kModes[] = {
        {"FixedOverride", "fixed"},    {"FixedAdaptive", "adaptive"}, {"FixedAdaptiveMini", "adaptiveMini"},
        {"FixedOverload", "overload"}, {"FixedSustain", "sustain"},
    };
    for (const auto& [mode, name] : kModes) {
        if (trialMode.compare(QLatin1String(mode), Qt::CaseInsensitive) == 0) return QString::fromLatin1(name);
    }
    // Lets a mode be an algorithm name itself: "Stamina" is not in the table, comes back unchanged
    // and still matches, because the factory lower-cases it.
    return trialMode;
}

std::unique_ptr<IExerciseAlgorithm> ExerciseAlgorithmSetup::CreateAlgorithms(const QString& trialMode,
                                                                             float fallbackSpeed,
                                                                             const ExerciseAlgorithmFactory& factory)
{
    const QString name = AlgorithmName(trialMode);
    // Asking first keeps the factory from logging its own warning on top of the one below.
    if (factory.IsRegistered(name)) return factory.CreateAlgorithm(name);
    qWarning() << "Trial mode" << trialMode << "names no exercise algorithm; running at a fixed speed";
    // The registered prototype wins and brings the speed it was registered with; fallbackSpeed
    // counts only when "fixed" is not registered either.
    if (auto fixed = factory.CreateAlgorithm(QStringLiteral("fixed"))) return fixed;
    return std::make_unique<Fixed>(fallbackSpeed);
}
