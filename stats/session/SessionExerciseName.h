#pragma once
// The display name of a session's exercise: its variant or trial mode by the first rule that
// holds (dynamic, optic flow, distribute, selective, overload, the short sustain or stamina
// mode, core), else the mode's own title; then targets and whole trial seconds, "Core 4T 8S".
#include "stats/session/SessionPointData.h"

QString SessionExerciseName(const SessionPointData& point);
