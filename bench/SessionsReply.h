/*
 * Fills an AllSessionsData record with made-up sessions and one assessment, then writes it out as
 * UTF-8 JSON bytes through ToJsonText.
 */
#pragma once
// The results list of `count` sessions as the service sends it (about 720 bytes a session).
#include "records/DashboardRecords.h"

#include <QByteArray>
#include <QString>

inline QByteArray SessionsReply(int count)
{
    AllSessionsData data;
    data.Sessions.reserve(count);
    for (int i = 0; i < count; ++i) {
        SessionData s;
        // Numbers run down while IDs run up: of 3 sessions, session-0 has number 3.
        s.SessionNumber = count - i;
        s.SessionID = QString("session-%1").arg(i);
        s.dDateRun = "2024-02-29 17:45:12.345 +01:00";
        s.sVXeTitle = "Core training";
        s.sRenderingMode = "2D";
        s.iObjects = 8;
        s.iTargets = 4;
        s.iTrials = 20;
        // Cycles from 1.00 to 1.99; session 250 gets 1.5.
        s.fScore = 1.0f + i % 100 / 100.0f;
        s.fDifficultySpeed = 1.5;
        s.sTrialMode = "adaptive";
        data.Sessions.push_back(std::move(s));
    }
    data.Assessment = AssessmentData{1.4f, 4, 8.0f};
    return QByteArray::fromStdString(ToJsonText(data));
}
