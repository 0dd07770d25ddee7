#pragma once
// One past session in detail, as "Account/GetIndividualSessionData" sends it: the scores, the
// description, the trial classes by position, every trial's response time, the class counts
// by band and the achievements earned.
#include "records/Achievement.h"
#include "records/Envelopes.h"

#include <optional>
#include <vector>

struct IndividualStat {
    float Score = 0;
    float FastestSuccess = 0;
    float LowestFailure = 0;
    float ConsistencyScore = 0;  // percent
    APP_FIELDS(Score, FastestSuccess, LowestFailure, ConsistencyScore)
};

struct IndividualStatSessionInfo {
    QString Name;
    int Duration = 0;  // seconds
    int Targets = 0;
    QString dDateRun;
    QString sDateRunTimezone;
    QString sDateRunUTCOffset;
    APP_FIELDS(Name, Duration, Targets, dDateRun, sDateRunTimezone, sDateRunUTCOffset)
};

// A class's trial counts in the three bands.
struct SpiderInfo {
    int Low = 0;
    int Threshold = 0;
    int High = 0;
    APP_FIELDS(Low, Threshold, High)
};

struct Spider {
    SpiderInfo PerfectTrial;
    SpiderInfo NearMiss;
    SpiderInfo SignificantMiss;
    APP_FIELDS(PerfectTrial, NearMiss, SignificantMiss)
};

struct IndividualStatData {
    std::optional<IndividualStat> Stats;
    std::optional<IndividualStatSessionInfo> Info;
    std::vector<float> TrialsSpeed;  // only its length is read: the number of trials
    std::vector<int> PerfectTrials;  // 0-based positions in TrialsResponseTime
    std::vector<int> NearMiss;
    std::vector<int> SignificantMiss;
    std::vector<float> TrialsResponseTime;
    std::optional<::Spider> Spider;
    std::vector<Achievement> Achievements;
    APP_FIELDS(Stats, Info, TrialsSpeed, PerfectTrials, NearMiss, SignificantMiss, TrialsResponseTime, Spider,
               Achievements)
};

// Reply of "Account/GetIndividualSessionData&sessionNumber=".
struct IndividualStatInfo : ServiceReply<std::optional<IndividualStatData>> {};

APP_JSON_DECLARE(IndividualStat, IndividualStatSessionInfo, SpiderInfo, Spider, IndividualStatData, IndividualStatInfo)
