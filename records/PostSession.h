#pragma once
// Payload of the post-session results reply.
#include "records/Achievement.h"
#include "records/ExerciseTip.h"
#include "records/JsonMapping.h"

#include <optional>
#include <vector>

struct PostSession {
    std::vector<Achievement> Achievements;
    float fFinalBaseline = 0;
    std::optional<ExerciseTip> Tip;  // only when the session brought no improvement
    APP_FIELDS(Achievements, fFinalBaseline, Tip)
};

APP_JSON_DECLARE(PostSession)
