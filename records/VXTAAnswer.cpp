/*
 * Defines the JSON mapping for the probe answer in the header.
 */
#include "records/VXTAAnswer.h"

APP_JSON_DEFINE(VXTAAnswer)
