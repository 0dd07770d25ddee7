/*
 * Defines the JSON mappings for the catalogue records, in the same list the header declares.
 */
#include "records/ProgramCatalogue.h"

APP_JSON_DEFINE(GetOrgProgramsResponseVXP, GetOrgProgramsResponseVXPPhGroups, GetOrgProgramsResponseVXPPh,
                GetOrgProgramsResponseVXe, GetOrgProgramsResponseEAD, GetOrgProgramsResponsePurposes,
                GetOrgProgramsResponseData, GetOrgProgramsResponse)
