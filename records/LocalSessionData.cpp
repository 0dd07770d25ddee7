/*
 * Defines the JSON mapping for the stored content of one session.
 */
#include "records/LocalSessionData.h"

APP_JSON_DEFINE(LocalSessionData)
