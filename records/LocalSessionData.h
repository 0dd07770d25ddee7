#pragma once
// Content of the on-device store of one unsent session.
#include "records/CapturedData.h"
#include "records/EADResults.h"
#include "records/JsonMapping.h"

#include <optional>

struct LocalSessionData {
    QString UserId = QStringLiteral("");
    QString OrgId = QStringLiteral("");
    ::CapturedData CapturedData;
    // A level without questionnaire has none.
    std::optional<EADResults> ProgramEAD;
    std::optional<EADResults> PhaseEAD;
    std::optional<EADResults> ExerciseEAD;
    APP_FIELDS(UserId, OrgId, CapturedData, ProgramEAD, PhaseEAD, ExerciseEAD)
};

APP_JSON_DECLARE(LocalSessionData)
