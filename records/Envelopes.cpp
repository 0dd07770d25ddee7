/*
 * Expands the JSON definitions for the non-template replies and the error body.
 */
#include "records/Envelopes.h"

APP_JSON_DEFINE(GenericResponse, GenericIntResponse, GenericBoolResponse, HttpErrorHandler)
