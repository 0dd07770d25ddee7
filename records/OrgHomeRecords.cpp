/*
 * Defines the JSON mappings for the statistics, news and join-request replies and their parts.
 */
#include "records/OrgHomeRecords.h"

APP_JSON_DEFINE(CoachMilestoneUser, CoachMilestone, OrgStatsList, GetOrgStatsResponseData, GetOrgStatsResponse,
                NewsArticleInfo, NewsArticleList, NewsArticleData, B2B2CRequestUser, B2B2CRequestList, B2B2CRequestData)
