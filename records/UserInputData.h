#pragma once
// One ball chosen in a trial.
#include "records/JsonMapping.h"

struct UserInputData {
    int sTargetId = 0;                        // the number shown on the ball, despite the prefix
    QString sInputType = QStringLiteral("");  // "mouse" or "keyboard"
    APP_FIELDS(sTargetId, sInputType)
};

APP_JSON_DECLARE(UserInputData)
