#pragma once
// One answer of the dual-task probe.
#include "records/JsonMapping.h"

struct VXTAAnswer {
    int TrialNum = 0;      // 0-based trial index
    int VXTATrialNum = 0;  // 0-based position of the probe in the run order
    QString Question = QStringLiteral("");
    QString QuestionId = QStringLiteral("");  // the probe's instance
    QString Answer = QStringLiteral("");
    float Speed = 0;  // reaction seconds
    bool Correct = false;
    APP_FIELDS(TrialNum, VXTATrialNum, Question, QuestionId, Answer, Speed, Correct)
};

APP_JSON_DECLARE(VXTAAnswer)
