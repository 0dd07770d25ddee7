/*
 * Expands the JSON definitions for the session record declared in the header.
 */
#include "records/CapturedData.h"

APP_JSON_DEFINE(CapturedData)
