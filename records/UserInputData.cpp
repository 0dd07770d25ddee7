/*
 * Defines the JSON mapping for the chosen-ball record in the header.
 */
#include "records/UserInputData.h"

APP_JSON_DEFINE(UserInputData)
