#pragma once
// One pause of a session, in real-time seconds from the session start.
#include "records/JsonMapping.h"

struct PauseData {
    float fPauseTime = 0;
    float fResumeTime = 0;  // 0 while the pause lasts
    APP_FIELDS(fPauseTime, fResumeTime)
};

APP_JSON_DECLARE(PauseData)
