/*
 * Defines the JSON mapping that the header declares for PostEncryptedSessionData.
 */
#include "records/PostEncryptedSessionData.h"

APP_JSON_DEFINE(PostEncryptedSessionData)
