/*
 * Expands the JSON definitions for the coach network's records and their reply.
 */
#include "records/CoachRecords.h"

APP_JSON_DEFINE(CoachUserMilestone, CoachUser, CoachData, CoachDataResult)
