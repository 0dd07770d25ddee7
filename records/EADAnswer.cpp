/*
 * Expands the JSON definitions for the single questionnaire answer record.
 */
#include "records/EADAnswer.h"

APP_JSON_DEFINE(EADAnswer)
