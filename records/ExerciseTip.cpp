/*
 * Compiles the tip's JSON reader and writer, which its header declares extern.
 */
#include "records/ExerciseTip.h"

APP_JSON_DEFINE(ExerciseTip)
