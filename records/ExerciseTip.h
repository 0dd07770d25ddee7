#pragma once
// A training tip; Type is carried, not read.
#include "records/JsonMapping.h"
#include "records/MultiLanguageText.h"

#include <optional>

struct ExerciseTip {
    QString Type;
    std::optional<MultiLanguageText> Description;
    APP_FIELDS(Type, Description)
};

APP_JSON_DECLARE(ExerciseTip)
