/*
 * Expands the JSON definitions for the token, sign-in and reply records.
 */
#include "records/AuthData.h"

APP_JSON_DEFINE(AuthData, PostAuthenticate, AuthDataResponse)
