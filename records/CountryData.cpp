/*
 * Expands the JSON definitions for the country and state lists, namespace-qualified.
 */
#include "records/CountryData.h"

APP_JSON_DEFINE(Utils::Country, Utils::State, Utils::CountryAndStateData)
