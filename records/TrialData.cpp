/*
 * Defines the JSON mapping that the trial record's header declares.
 */
#include "records/TrialData.h"

APP_JSON_DEFINE(TrialData)
