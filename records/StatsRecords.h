#pragma once
// The trainee's summary figures and questionnaire results, and the organisation's
// questionnaire list. The client computes none of these figures.
#include "records/EAD.h"
#include "records/Envelopes.h"
#include "records/MultiLanguageText.h"

#include <optional>
#include <vector>

struct UserStats {
    float fBestScore = 0;
    int iSessionsCompleted = 0;
    float fUserImprovement = 0;  // percent; 0: not available
    float fAvgLearningRate = 0;
    float fBestLearningRate = 0;
    float fHighestSpeed = 0;
    float fInitialBaseline = 0;  // exactly 0: no baseline yet
    float fFinalBaseline = 0;
    QString dBestScoreDate;
    QString dHighestSpeedDate;
    float fLearningRateGoal = 0;
    float fLatestScore = 0;
    APP_FIELDS(fBestScore, iSessionsCompleted, fUserImprovement, fAvgLearningRate, fBestLearningRate, fHighestSpeed,
               fInitialBaseline, fFinalBaseline, dBestScoreDate, dHighestSpeedDate, fLearningRateGoal, fLatestScore)
};

// Reply of "Account/GetAnalytics".
struct AllUserStats : ServiceReply<std::optional<UserStats>> {};

struct EADResultQuestion {
    QString Instance;
    QString Type;  // "select" and "list" answers are option indexes
    std::optional<MultiLanguageText> EadTitle;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> TitleSecondary;
    std::optional<MultiLanguageText> TitleShort;
    std::optional<MultiLanguageText> Unit;
    std::optional<MultiLanguageText> UnitShort;
    bool IsCalculateAverage = false;
    std::vector<AnswerItem> Items;
    float Min = 0;
    float Max = 0;
    float Average = 0;
    APP_FIELDS(Instance, Type, EadTitle, Title, TitleSecondary, TitleShort, Unit, UnitShort, IsCalculateAverage, Items,
               Min, Max, Average)
};

struct EADResultQuestionItem {
    QString Instance;  // of the answered EADResultQuestion
    QString Answer;
    APP_FIELDS(Instance, Answer)
};

struct EADResultSession {
    QString Instance;  // the session's id
    std::vector<EADResultQuestionItem> Questions;
    APP_FIELDS(Instance, Questions)
};

struct AllEadResult {
    std::vector<EADResultQuestion> Questions;
    std::vector<EADResultSession> Sessions;
    APP_FIELDS(Questions, Sessions)
};

// Reply of "EndUser/GetAllEADResults".
struct AllEadResultData : ServiceReply<std::optional<AllEadResult>> {};

struct EADListResponseData {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;
    APP_FIELDS(Instance, Title, Desc)
};

// Reply of "Admin/GetOrgEADs".
struct EADListResponse : ServiceReply<std::vector<EADListResponseData>> {};

struct GetOrgEADsResponseData {
    std::vector<EAD> EADs;
    APP_FIELDS(EADs)
};

struct GetOrgEADsResponse : ServiceReply<std::optional<GetOrgEADsResponseData>> {};

// One row of "stats/GetUsersInGroup". The pseudo-entry "ALL" of a group's list has the id
// "all" and no last name.
struct GetUsersInGroupUser {
    QString sVXoUserId;
    QString FirstName;
    QString LastName;
    QString fFinalBaseline;  // the current baseline, as text
    APP_FIELDS(sVXoUserId, FirstName, LastName, fFinalBaseline)
};

// Reply of "stats/GetUsersInGroup" (every user of the organisation, or one group's with "&Group=").
struct GetUsersInGroup : ServiceReply<std::vector<GetUsersInGroupUser>> {};

APP_JSON_DECLARE(UserStats, AllUserStats, EADResultQuestion, EADResultQuestionItem, EADResultSession, AllEadResult,
                 AllEadResultData, EADListResponseData, EADListResponse, GetOrgEADsResponseData, GetOrgEADsResponse,
                 GetUsersInGroupUser, GetUsersInGroup)
