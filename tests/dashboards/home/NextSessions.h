/*
 * Builds a next session with its program data and a single session group, which holds one entry
 * for each given title in the same order.
 */
#pragma once
// A next session offering the given session modes, for the trainee home's tests.
#include "records/ExerciseRecords.h"

#include <vector>

inline CurrentSessionInfo NextSessionWith(const std::vector<QString>& modes, int program = 1, bool assessment = false,
                                          bool noModeList = false)
{
    CurrentSessionInfo next;
    CurrentProgramInfo info;
    info.iCurrentVXP = program;
    info.IsAssessment = assessment;
    next.CurrentProgramInfo = info;
    CurrentSessionGroup group;
    if (!noModeList) {
        // No titles and no list are different cases: empty `modes` give a list without entries,
        // while `noModeList` leaves aVXe unset whatever `modes` holds.
        group.aVXe = std::vector<VXe>{};
        for (const QString& title : modes) {
            VXe mode;
            mode.sTitle = title;
            group.aVXe->push_back(mode);
        }
    }
    next.CurrentSessionGroup.push_back(group);
    return next;
}
