#pragma once
// A past session as the service returns it in the trainee's results list.
#include "records/JsonMapping.h"

#include <QDateTime>
#include <optional>

struct SessionData {
    int SessionNumber = 0;  // higher is newer
    QString SessionID = QStringLiteral("");
    float fNormAt1 = 0;
    float fNormAt2 = 0;
    float fNormAt3 = 0;
    float fNormAt4 = 0;
    QString dDateRun = QStringLiteral("");
    QString sDateRunUTCOffset = QStringLiteral("");
    QString sDateRunTimezone = QStringLiteral("");
    QString sVXP = QStringLiteral("");
    QString sVXPPh = QStringLiteral("");
    QString sVXe = QStringLiteral("");
    QString sVXPTitle = QStringLiteral("");
    QString sVXPPhTitle = QStringLiteral("");
    QString sVXeTitle = QStringLiteral("");
    QString VXeTemplate = QStringLiteral("");
    QString sRenderingMode = QStringLiteral("");
    int iObjects = 0;
    int iTargets = 0;
    int iTrials = 0;
    float fResponseTime = 0;
    float fAverageResponseTime = 0;
    int iCorePlusTrials = 0;
    int iNumberOfCorrectSelections = 0;
    bool bIsSuccess = false;
    QString sTrialMode = QStringLiteral("");
    bool bDynamic = false;
    bool bOpticFlow = false;
    bool bDistribute = false;
    bool bSelective = false;
    float fOpticFlowSpeed = 0;
    float fTrialDuration = 0;
    float fScore = 0;
    double fDifficultySpeed = 0;
    bool bOpenTraining = false;
    QString sDualTask = QStringLiteral("");
    QString sComment = QStringLiteral("");

    APP_FIELDS(SessionNumber, SessionID, fNormAt1, fNormAt2, fNormAt3, fNormAt4, dDateRun, sDateRunUTCOffset,
               sDateRunTimezone, sVXP, sVXPPh, sVXe, sVXPTitle, sVXPPhTitle, sVXeTitle, VXeTemplate, sRenderingMode,
               iObjects, iTargets, iTrials, fResponseTime, fAverageResponseTime, iCorePlusTrials,
               iNumberOfCorrectSelections, bIsSuccess, sTrialMode, bDynamic, bOpticFlow, bDistribute, bSelective,
               fOpticFlowSpeed, fTrialDuration, fScore, fDifficultySpeed, bOpenTraining, sDualTask, sComment)

    // The run date in local time, parsed from dDateRun on the first read only; an empty or
    // unparsable text gives the minimum date (0001-01-01 00:00), and is not parsed again.
    QDateTime DateRunLocal() const;

    // Reads a date text into local time, or nothing. The built-in reader knows the service
    // text, ISO 8601 and month/day/year; the app may install the shared culture-aware one.
    using DateParser = std::optional<QDateTime> (*)(const QString& text);
    static void SetDateParser(DateParser parser);
    static std::optional<QDateTime> ParseServiceDate(const QString& text);
    static QDateTime MinimumDate();

private:
    mutable std::optional<QDateTime> _dateRunLocal;
};

APP_JSON_DECLARE(SessionData)
