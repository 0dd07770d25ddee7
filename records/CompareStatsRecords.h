/*
 * Plain value records that nest from the outside in: a reply holds an optional data record, which
 * holds an optional aggregate and an optional list of users. The three replies take Result,
 * Message and IsSuccess from ServiceReply, while the normative data is a bare object without them.
 * Nested records are held by value, so each inner type must be complete before the type that
 * contains it, and copying a reply copies its whole tree.
 */
#pragma once
// The replies of the statistics page's three comparison calls ("Stats/CompareUsersSessions",
// "Stats/CompareUsersBaseline", "Stats/CompareUsersImprovement") and the normative data file
// of the progression graph. Members the service may leave out are optional: a reply without
// them draws nothing of theirs.
#include "records/Envelopes.h"

#include <optional>
#include <vector>

// One session of one user. SessionNumber is text, so convert it before ordering or indexing: as
// text, "10" sorts before "9".
struct GetSessionsStatsResponseUserSession {
    QString SessionNumber;  // a whole number, counted from 0
    QString dDateRun;
    QString sDateRunUTCOffset;
    QString sDateRunTimezone;
    float fScore = 0;
    float fNormAt4 = 0;  // the value the progression graph plots
    int iTargets = 0;
    float fTrialDuration = 0;
    QString sVXe;
    QString sVXP;
    QString sVXPPh;
    QString sRenderingMode;
    bool bOpenTraining = false;
    QString sDualTask;
    QString sTrialMode;
    int iTrials = 0;
    APP_FIELDS(SessionNumber, dDateRun, sDateRunUTCOffset, sDateRunTimezone, fScore, fNormAt4, iTargets, fTrialDuration,
               sVXe, sVXP, sVXPPh, sRenderingMode, bOpenTraining, sDualTask, sTrialMode, iTrials)
};

struct GetSessionsStatsResponseUsers {
    QString FirstName;
    QString LastName;
    QString sVXoUserId;
    float fFinalBaseline = 0;
    std::vector<GetSessionsStatsResponseUserSession> Sessions;
    APP_FIELDS(FirstName, LastName, sVXoUserId, fFinalBaseline, Sessions)
};

// Unlike a user's sessions, these values carry no session number of their own; the position in the
// vector is the index, so dropping an entry would shift all later ones.
struct GetSessionsStatsResponseAggregatedSessions {
    int NumUsers = 0;
    int NumGroups = 0;
    int NumTrainers = 0;
    std::vector<float> Sessions;  // the aggregate's value per session index
    APP_FIELDS(NumUsers, NumGroups, NumTrainers, Sessions)
};

// An absent Users differs from an empty list, so test the optional before looping over it.
struct GetSessionsStatsResponseData {
    std::optional<GetSessionsStatsResponseAggregatedSessions> AggregatedSessions;
    std::optional<std::vector<GetSessionsStatsResponseUsers>> Users;
    APP_FIELDS(AggregatedSessions, Users)
};

// IsSuccess looks at Result alone, so a successful reply can still have no Data; check both before
// dereferencing.
struct GetSessionsStatsResponse : ServiceReply<std::optional<GetSessionsStatsResponseData>> {};

// One band of the normative file: three series of one value per session index.
struct GetSessionsNormativeDataValues {
    std::vector<float> Top;
    std::vector<float> Avg;
    std::vector<float> Bottom;
    APP_FIELDS(Top, Avg, Bottom)
};

// The leading underscores are needed because a C++ identifier cannot start with a digit.
struct GetSessionsNormativeDataAges {
    std::optional<GetSessionsNormativeDataValues> All;
    std::optional<GetSessionsNormativeDataValues> Under16;
    std::optional<GetSessionsNormativeDataValues> _16_18;
    std::optional<GetSessionsNormativeDataValues> _19_21;
    std::optional<GetSessionsNormativeDataValues> _22_35;
    std::optional<GetSessionsNormativeDataValues> _35_65;
    APP_FIELDS(All, Under16, _16_18, _19_21, _22_35, _35_65)
};

// Reading a value takes two optional steps and then an index: Female, then _19_21, then Avg[3]
// gives the average for session index 3. Either step may be empty, and nothing here forces the
// three series to equal length, so check each one's size.
struct GetSessionsNormativeData {
    std::optional<GetSessionsNormativeDataAges> All;
    std::optional<GetSessionsNormativeDataAges> Male;
    std::optional<GetSessionsNormativeDataAges> Female;
    APP_FIELDS(All, Male, Female)
};

struct GetBaselineStatsResponseGroupAggregation {
    float fInitialBaseline = 0;
    float fFinalBaseline = 0;
    APP_FIELDS(fInitialBaseline, fFinalBaseline)
};

struct GetBaselineStatsResponseUsers {
    QString FirstName;
    QString LastName;
    QString sVXoUserId;
    float fInitialBaseline = 0;
    float fFinalBaseline = 0;
    APP_FIELDS(FirstName, LastName, sVXoUserId, fInitialBaseline, fFinalBaseline)
};

// The group's baselines and the users' own arrive independently; either may be present without the
// other.
struct GetBaselineStatsResponseData {
    std::optional<GetBaselineStatsResponseGroupAggregation> GroupAggregation;
    std::optional<std::vector<GetBaselineStatsResponseUsers>> Users;
    APP_FIELDS(GroupAggregation, Users)
};

struct GetBaselineStatsResponse : ServiceReply<std::optional<GetBaselineStatsResponseData>> {};

struct GetImprovementStatsResponseGroupAggregation {
    float fUserImprovement = 0;  // percent
    APP_FIELDS(fUserImprovement)
};

// The improvement is already a percentage: 12.5 means 12.5 percent and must not be multiplied by
// 100 for display.
struct GetImprovementStatsResponseUsers {
    QString FirstName;
    QString LastName;
    QString sVXoUserId;
    float fUserImprovement = 0;  // percent
    float fFinalBaseline = 0;
    APP_FIELDS(FirstName, LastName, sVXoUserId, fUserImprovement, fFinalBaseline)
};

struct GetImprovementStatsResponseData {
    std::optional<GetImprovementStatsResponseGroupAggregation> GroupAggregation;
    std::optional<std::vector<GetImprovementStatsResponseUsers>> Users;
    APP_FIELDS(GroupAggregation, Users)
};

struct GetImprovementStatsResponse : ServiceReply<std::optional<GetImprovementStatsResponseData>> {};

// A record added here also needs its entry in the APP_JSON_DEFINE list of the source file.
APP_JSON_DECLARE(GetSessionsStatsResponseUserSession, GetSessionsStatsResponseUsers,
                 GetSessionsStatsResponseAggregatedSessions, GetSessionsStatsResponseData, GetSessionsStatsResponse,
                 GetSessionsNormativeDataValues, GetSessionsNormativeDataAges, GetSessionsNormativeData,
                 GetBaselineStatsResponseGroupAggregation, GetBaselineStatsResponseUsers, GetBaselineStatsResponseData,
                 GetBaselineStatsResponse, GetImprovementStatsResponseGroupAggregation,
                 GetImprovementStatsResponseUsers, GetImprovementStatsResponseData, GetImprovementStatsResponse)
