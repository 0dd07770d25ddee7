#pragma once
// A speed and score rule of a training session. The controller asks for the next speed
// after each evaluated trial and for the score (itself a speed) at the end.
#include <QStringList>

#include <memory>
#include <vector>

// The controller's "success"/"fail" per evaluated trial; the staircases read the same list.
using SharedSuccessList = std::shared_ptr<const QStringList>;
// Correct choices per recorded trial, owned by the session record.
using SharedSelectionList = std::shared_ptr<const std::vector<int>>;

class IExerciseAlgorithm {
public:
    virtual ~IExerciseAlgorithm() = default;

    // A new algorithm of the same kind from this one's construction values, fresh state.
    virtual std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const = 0;
    virtual float CalculateScore() = 0;
    // Called after the result of the trial just run was appended to the success list.
    virtual float CalculateSpeed() = 0;
    virtual void HandleHint(float hintSpeed) = 0;
    virtual float CalculateSustainScore() = 0;
};
