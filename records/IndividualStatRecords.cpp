/*
 * Emits the session-detail mappings; a record added to the header's list belongs here too.
 */
#include "records/IndividualStatRecords.h"

APP_JSON_DEFINE(IndividualStat, IndividualStatSessionInfo, SpiderInfo, Spider, IndividualStatData, IndividualStatInfo)
