/*
 * Expands the JSON definitions for the achievement record its header declares.
 */
#include "records/Achievement.h"

APP_JSON_DEFINE(Achievement)
