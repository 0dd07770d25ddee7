/*
 * Defines the JSON mappings for the program tree's nested record types.
 */
#include "records/UserPrograms.h"

APP_JSON_DEFINE(SessionGroup, Phase, Program, ProgramInfo, UserProgramInfo)
