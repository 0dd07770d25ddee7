#pragma once
// Prototypes of the algorithms by name, matched without letter case.
#include "training/algorithms/IExerciseAlgorithm.h"

#include <QString>
#include <map>

class ExerciseAlgorithmFactory {
public:
    static ExerciseAlgorithmFactory& Instance();

    // Replaces an earlier prototype of the same name; a null prototype removes the name.
    void RegisterAlgorithm(const QString& algorithm_name, std::unique_ptr<IExerciseAlgorithm> algorithm);
    // A fresh algorithm from the prototype, or null (with a warning) when none is registered.
    std::unique_ptr<IExerciseAlgorithm> CreateAlgorithm(const QString& algorithm_name) const;
    bool IsRegistered(const QString& algorithm_name) const;

private:
    std::map<QString, std::unique_ptr<IExerciseAlgorithm>> _RegisteredAlgorithmsRegistery;
};
