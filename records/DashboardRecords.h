#pragma once
// What the dashboards read: the trainee's past sessions and last assessment, the tip reply
// and the optional colour theme.
#include "records/Envelopes.h"
#include "records/ExerciseTip.h"
#include "records/SessionData.h"

#include <optional>
#include <vector>

struct AssessmentData {
    float Speed = 0;
    int Target = 0;  // 0 or less: no assessment
    float Duration = 0;
    APP_FIELDS(Speed, Target, Duration)
};

// Reply of "EndUser/GetUserVXoResults": a plain object, no envelope.
struct AllSessionsData {
    std::vector<SessionData> Sessions;  // in the service's order
    std::optional<AssessmentData> Assessment;
    APP_FIELDS(Sessions, Assessment)
};

// Reply of "Account/GetTip".
struct ExerciseTipInfo : ServiceReply<std::optional<ExerciseTip>> {};

// The packaged "DashboardStyling.json".
struct DashboardStylingData {
    QString GradientColor1;  // HTML colour text
    QString GradientColor2;
    int GradientAngle = 0;  // degrees
    QString Logo;
    APP_FIELDS(GradientColor1, GradientColor2, GradientAngle, Logo)
};

APP_JSON_DECLARE(AssessmentData, AllSessionsData, ExerciseTipInfo, DashboardStylingData)
