#pragma once
// One finished session: the trial records with the final record last, and the session-wide
// times. Body of the result submission.
#include "records/JsonMapping.h"
#include "records/TrialData.h"

#include <vector>

struct CapturedData {
    std::vector<TrialData> Sessions;
    QString VXeTemplate = QStringLiteral("");
    float fTotalTime = 0;
    float fInitialSpeed = 0;
    float fFeedbackTime = 0;
    float fIndexTime = 0;
    QString Pauses = QStringLiteral("");  // {"Items":[PauseData...]} as text
    APP_FIELDS(Sessions, VXeTemplate, fTotalTime, fInitialSpeed, fFeedbackTime, fIndexTime, Pauses)
};

APP_JSON_DECLARE(CapturedData)
