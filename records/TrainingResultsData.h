#pragma once
// What the session hands to the results screen; stays on the device.
#include "records/JsonMapping.h"

struct TrainingResultsData {
    QString ScoreTitle = QStringLiteral("");        // empty keeps the screen's own title
    QString ScoreDescription = QStringLiteral("");  // empty keeps the screen's own tooltip
    float Score = 0;
    int ScoreTotal = 0;  // 0: Score is a decimal; else Score/ScoreTotal is a fraction
    int VXTAScore = 0;
    int VXTAScoreTotal = 0;  // 0 when the session had no probe
    APP_FIELDS(ScoreTitle, ScoreDescription, Score, ScoreTotal, VXTAScore, VXTAScoreTotal)
};

APP_JSON_DECLARE(TrainingResultsData)
