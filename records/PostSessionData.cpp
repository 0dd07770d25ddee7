/*
 * Defines the JSON mapping that the header declares for PostSessionData.
 */
#include "records/PostSessionData.h"

APP_JSON_DEFINE(PostSessionData)
