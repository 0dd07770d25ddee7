/*
 * Defines the JSON mapping that the header declares for PauseData.
 */
#include "records/PauseData.h"

APP_JSON_DEFINE(PauseData)
