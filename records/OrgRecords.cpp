/*
 * Edits the organisation's optional program list by Instance, and defines the JSON mappings of the
 * organisation records.
 */
#include "records/OrgRecords.h"

#include <algorithm>

void OrgInfoData::AddOrEditProgram(const OrgInfoProgram& program)
{
    if (!OrgPrograms) OrgPrograms.emplace();
    // Removing first prevents duplicates, except for a blank Instance, which removes nothing and
    // is simply appended.
    RemoveProgram(program.Instance);
    OrgPrograms->push_back(program);
}

void OrgInfoData::RemoveProgram(const QString& programId)
{
    if (!OrgPrograms || programId.trimmed().isEmpty()) return;
    std::erase_if(*OrgPrograms, [&](const OrgInfoProgram& p) { return p.Instance == programId; });
}

APP_JSON_DEFINE(OrgInfoDetails, OrgInfoGroup, OrgInfoAdmin, OrgInfoProgram, OrgInfoData, OrgInfoDataResult, OrgUser,
                OrgAdmin, OrgGroup, PaginationData, OrgUsersData, OrgAdminsData, OrgGroupsData, OrgUsersDataResult,
                OrgAdminsDataResult, OrgGroupsDataResult)
