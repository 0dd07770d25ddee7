#pragma once
// One exercise of the developer picker, carried by its toggle: the full parameter set of an
// exercise, as the packaged "config/DeveloperExercises.json" lists them.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "records/ExerciseRecords.h"
#include "records/JsonMapping.h"

#include <QPointer>
#include <vector>

class DataManager;

struct DeveloperExercise {
    QString sTitle, sSDesc, sLDesc;
    int iObjects = 0, iTargets = 0, iTrials = 0;
    QString sObjectColor, sTargetIdColor;
    bool bHighlight = false, bDynamic = false;
    int iCorePlusTrial = 0;
    float fCorePlusDuration = 0, fTrialDuration = 0, fIndexDuration = 0, fSelectDuration = 0, fAnswerDuration = 0;
    QString sDisplayScore, sIcon;
    float fInitial_Speed = 0;
    QString sEADId, sVxtaId;
    bool bCanAdjustSpeed = false;
    QString sTrialMode, sPlayMode;
    APP_FIELDS(sTitle, sSDesc, sLDesc, iObjects, iTargets, iTrials, sObjectColor, sTargetIdColor, bHighlight, bDynamic,
               iCorePlusTrial, fCorePlusDuration, fTrialDuration, fIndexDuration, fSelectDuration, fAnswerDuration,
               sDisplayScore, sIcon, fInitial_Speed, sEADId, sVxtaId, bCanAdjustSpeed, sTrialMode, sPlayMode)
};

struct DeveloperExerciseList {
    std::vector<DeveloperExercise> Exercises;
    APP_FIELDS(Exercises)
};

APP_JSON_DECLARE(DeveloperExercise)
APP_JSON_DECLARE(DeveloperExerciseList)

// The widgets of one exercise toggle: the toggle, its title, its icon and its short description.
struct ExerciseToggleView {
    QPointer<Toggle> toggle;
    QPointer<Label> title, description;
    QPointer<Image> icon;
};

class ButtonEventHandler : public Behaviour {
    Q_OBJECT
public:
    ExerciseToggleView toggleView;
    QPointer<DataManager> _dataManager;
    DeveloperExercise parameters;

    // A new record with every parameter of the same name (the probe's id has none).
    CurrentExerciseData MakeExerciseData() const;
};

namespace DeveloperExercises {
// The packaged list; empty (and logged) when it does not read.
std::vector<DeveloperExercise> Load();
}
