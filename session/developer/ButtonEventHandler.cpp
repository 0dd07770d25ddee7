/*
 * Reads the developer exercises from the packaged JSON and turns the one held by a toggle into the
 * record an exercise runs from. Load gives the entries, and MakeExerciseData later copies the
 * parameters of a single entry.
 */
#include "session/developer/ButtonEventHandler.h"

#include "engine/platform/AssetPaths.h"

#include <QFile>
#include <QtDebug>

APP_JSON_DEFINE(DeveloperExercise)
APP_JSON_DEFINE(DeveloperExerciseList)

CurrentExerciseData ButtonEventHandler::MakeExerciseData() const
{
    const DeveloperExercise& p = parameters;
    // Fields not assigned below keep the record's defaults. The copy is by hand, so a new
    // parameter needs a line here as well as its place in APP_FIELDS.
    CurrentExerciseData d;
    d.sTitle = p.sTitle;
    d.sSDesc = p.sSDesc;
    d.sLDesc = p.sLDesc;
    d.iObjects = p.iObjects;
    d.iTargets = p.iTargets;
    d.iTrials = p.iTrials;
    d.sObjectColor = p.sObjectColor;
    d.sTargetIdColor = p.sTargetIdColor;
    d.bHighlight = p.bHighlight;
    d.bDynamic = p.bDynamic;
    d.iCorePlusTrial = p.iCorePlusTrial;
    d.fCorePlusDuration = p.fCorePlusDuration;
    d.fTrialDuration = p.fTrialDuration;
    d.fIndexDuration = p.fIndexDuration;
    d.fSelectDuration = p.fSelectDuration;
    d.fAnswerDuration = p.fAnswerDuration;
    d.sDisplayScore = p.sDisplayScore;
    d.sIcon = p.sIcon;
    d.fInitial_Speed = p.fInitial_Speed;
    d.sEADId = p.sEADId;
    d.bCanAdjustSpeed = p.bCanAdjustSpeed;
    d.sTrialMode = p.sTrialMode;
    d.sPlayMode = p.sPlayMode;
    return d;
}

std::vector<DeveloperExercise> DeveloperExercises::Load()
{
    const QString path = AssetPaths::File(QStringLiteral("config/DeveloperExercises.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The developer exercises cannot be read from " + path;
        return {};
    }
    // A parse error gives up the whole list, not just one entry.
    auto list = FromJsonText<DeveloperExerciseList>(file.readAll());
    if (!list.Ok()) {
        qWarning().noquote() << "The developer exercises do not parse: " + list.Error();
        return {};
    }
    // Value() is taken only after Ok() has passed; the move avoids copying the exercises.
    return std::move(list).Value().Exercises;
}
