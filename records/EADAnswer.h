#pragma once
// One questionnaire answer; Instance is "pre_" or "post_" followed by the question's instance.
#include "records/JsonMapping.h"

struct EADAnswer {
    QString Instance = QStringLiteral("");
    QString Answer = QStringLiteral("");
    APP_FIELDS(Instance, Answer)
};

APP_JSON_DECLARE(EADAnswer)
