/*
 * Holds one prototype per lower-cased name and answers a request by letting the prototype build a
 * new object. The registry keeps its prototypes, and the caller owns what it receives.
 */
#include "training/algorithms/ExerciseAlgorithmFactory.h"

#include <QtDebug>

ExerciseAlgorithmFactory& ExerciseAlgorithmFactory::Instance()
{
    // Built on first use, which C++ makes thread-safe; the map itself has no lock.
    static ExerciseAlgorithmFactory instance;
    return instance;
}

void ExerciseAlgorithmFactory::RegisterAlgorithm(const QString& algorithm_name,
                                                 std::unique_ptr<IExerciseAlgorithm> algorithm)
{
    const QString key = algorithm_name.toLower();
    if (!algorithm) {
        // A null is never stored, since CreateAlgorithm dereferences whatever it finds. Erasing an
        // unknown name does nothing.
        _RegisteredAlgorithmsRegistery.erase(key);
        return;
    }
    _RegisteredAlgorithmsRegistery[key] = std::move(algorithm);
}

std::unique_ptr<IExerciseAlgorithm> ExerciseAlgorithmFactory::CreateAlgorithm(const QString& algorithm_name) const
{
    const auto it = _RegisteredAlgorithmsRegistery.find(algorithm_name.toLower());
    if (it == _RegisteredAlgorithmsRegistery.end()) {
        qWarning() << "No exercise algorithm registered as" << algorithm_name;
        return nullptr;
    }
    return it->second->CreateExerciseAlgorithm();
}

bool ExerciseAlgorithmFactory::IsRegistered(const QString& algorithm_name) const
{
    return _RegisteredAlgorithmsRegistery.count(algorithm_name.toLower()) > 0;
}
