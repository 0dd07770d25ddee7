/*
 * Defines, in one place, the JSON mappings of the statistics and questionnaire records that the
 * header declares.
 */
#include "records/StatsRecords.h"

APP_JSON_DEFINE(UserStats, AllUserStats, EADResultQuestion, EADResultQuestionItem, EADResultSession, AllEadResult,
                AllEadResultData, EADListResponseData, EADListResponse, GetOrgEADsResponseData, GetOrgEADsResponse,
                GetUsersInGroupUser, GetUsersInGroup)
