/*
 * Expands the JSON definitions for the questionnaire result record in the header.
 */
#include "records/EADResults.h"

APP_JSON_DEFINE(EADResults)
