/*
 * Defines the JSON mappings for the program request bodies and replies; the list here matches the
 * one the header declares.
 */
#include "records/ProgramRequests.h"

APP_JSON_DEFINE(PutAssignProgramToUserSequence, PutAssignProgramToUser, OrgProgramsVXe, OrgProgramsVXPPhGroups,
                OrgProgramsVXPPh, OrgProgramsVXp, OrgProgramsVXpResponse, OrgProgramsVXeResponse,
                OrgProgramsVXPPhResponse, OrgProgramsRestoreResponseData, OrgProgramsRestoreResponse,
                DeleteResultArchiveProgramUser, DeleteResultArchiveProgram, OrgUserProgramsData, OrgUserPrograms)
