/*
 * Expands the JSON definitions for the comparison replies, their nested records and the normative
 * data, so the expansion sits in one source file while other code includes just the header.
 */
#include "records/CompareStatsRecords.h"

APP_JSON_DEFINE(GetSessionsStatsResponseUserSession, GetSessionsStatsResponseUsers,
                GetSessionsStatsResponseAggregatedSessions, GetSessionsStatsResponseData, GetSessionsStatsResponse,
                GetSessionsNormativeDataValues, GetSessionsNormativeDataAges, GetSessionsNormativeData,
                GetBaselineStatsResponseGroupAggregation, GetBaselineStatsResponseUsers, GetBaselineStatsResponseData,
                GetBaselineStatsResponse, GetImprovementStatsResponseGroupAggregation,
                GetImprovementStatsResponseUsers, GetImprovementStatsResponseData, GetImprovementStatsResponse)
