/*
 * Expands the JSON definitions for the environment configuration declared in the header.
 */
#include "records/ConfigData.h"

APP_JSON_DEFINE(ConfigData)
