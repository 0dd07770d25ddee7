/*
 * Expands the JSON definitions for the dashboards' session, tip and styling records.
 */
#include "records/DashboardRecords.h"

APP_JSON_DEFINE(AssessmentData, AllSessionsData, ExerciseTipInfo, DashboardStylingData)
