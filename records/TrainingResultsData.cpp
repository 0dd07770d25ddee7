/*
 * Defines the JSON mapping declared beside the results screen's record.
 */
#include "records/TrainingResultsData.h"

APP_JSON_DEFINE(TrainingResultsData)
