/*
 * Holds the tile records' JSON code, which callers of FromJsonText link against.
 */
#include "records/HelpSquaresData.h"

APP_JSON_DEFINE(HelpSquareData, HelpSquaresData)
