/*
 * Defines the JSON mapping that the header declares for PostSession.
 */
#include "records/PostSession.h"

APP_JSON_DEFINE(PostSession)
