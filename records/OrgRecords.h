#pragma once
// The organisation record that the data store keeps, and the member, trainer and group rows
// of the paged organisation lists. A missing nested page part reads as a record of empty
// values, so a page without Pagination has zero pages and rows.
#include "records/Envelopes.h"

#include <optional>
#include <vector>

struct OrgInfoDetails {
    QString OrgName;
    QString ReferralId;  // not blank: referral portal and self-paying members
    QString IconPath;
    QString DefaultVXpInstance;
    QString DefaultGroupId;  // this group cannot be deleted
    QString DefaultGroupName;
    int DefaultTarget = 0;
    float DefaultThreshold = 0;
    int DefaultTrialDuration = 0;
    int NumUsers = 0;
    int NumInvites = 0;
    int NumGroups = 0;
    int NumAdmins = 0;
    int NumPrograms = 0;
    bool IsLocal = false;  // external members are labelled "Remote"
    bool IsOptInLeaderboard = false;
    APP_FIELDS(OrgName, ReferralId, IconPath, DefaultVXpInstance, DefaultGroupId, DefaultGroupName, DefaultTarget,
               DefaultThreshold, DefaultTrialDuration, NumUsers, NumInvites, NumGroups, NumAdmins, NumPrograms, IsLocal,
               IsOptInLeaderboard)
};

struct OrgInfoGroup {
    QString Instance;
    QString GroupName;
    QString Owner;
    APP_FIELDS(Instance, GroupName, Owner)
};

struct OrgInfoAdmin {
    QString Instance;
    QString FirstName;
    QString LastName;
    QString CurStatus;  // "0" active, "1" inactive
    APP_FIELDS(Instance, FirstName, LastName, CurStatus)
};

struct OrgInfoProgram {
    QString Instance;
    QString sTitle;
    QString Category;  // "core", "baseline" or another word
    APP_FIELDS(Instance, sTitle, Category)
};

struct OrgInfoData {
    std::optional<OrgInfoDetails> OrgDetails;
    std::vector<OrgInfoGroup> OrgGroups;
    std::vector<OrgInfoAdmin> OrgAdmins;
    std::optional<std::vector<OrgInfoProgram>> OrgPrograms;  // may be absent
    APP_FIELDS(OrgDetails, OrgGroups, OrgAdmins, OrgPrograms)

    // Replaces every entry with the program's Instance by the program, at the end of the
    // list; creates the list when absent.
    void AddOrEditProgram(const OrgInfoProgram& program);
    // Removes every entry whose Instance equals programId exactly; a blank id changes nothing.
    void RemoveProgram(const QString& programId);
};

// Reply of "admin/GetOrgDetails".
struct OrgInfoDataResult : ServiceReply<std::optional<OrgInfoData>> {};

// One member row of "admin/GetUsers"; also the base of the trainer row.
struct OrgUser {
    QString Instance;  // the invitation's id on an invitation row
    QString FirstName;
    QString LastName;
    QString Email;
    QString Role;
    QString AdminName;
    QString GroupName;
    QString sCurrentVXp;
    QString CurStatus;  // "0" active, "1" deactivated
    QString InvitedUserId;
    bool IsB2B2C = false;  // the member pays
    bool IsInvite = false;
    bool IsAbleToDoOpenTraining = false;
    QString RegDate;
    QString LastSessionDate;
    QString UserPackage;
    QString UserType;  // contains "baseline" or "external", else a full member
    bool HasCustomizableProgram = false;
    int Target = 0;
    int TrialDuration = 0;
    APP_FIELDS(Instance, FirstName, LastName, Email, Role, AdminName, GroupName, sCurrentVXp, CurStatus, InvitedUserId,
               IsB2B2C, IsInvite, IsAbleToDoOpenTraining, RegDate, LastSessionDate, UserPackage, UserType,
               HasCustomizableProgram, Target, TrialDuration)
};

// One trainer row of "admin/GetAdmins": the member fields, then its own.
struct OrgAdmin : OrgUser {
    QString NumGroups;  // decimal text
    QString NumUsers;   // decimal text
    bool IsAbleToAddEndusers = false;

    template <class V>
    void Fields(V& v)
    {
        OrgUser::Fields(v);
        v("NumGroups", NumGroups);
        v("NumUsers", NumUsers);
        v("IsAbleToAddEndusers", IsAbleToAddEndusers);
    }
};

struct OrgGroup {
    QString Instance;
    QString GroupName;
    QString Description;
    QString Owner;
    int NumUsers = 0;
    APP_FIELDS(Instance, GroupName, Description, Owner, NumUsers)
};

struct PaginationData {
    int NumRows = 0;
    int NumPages = 0;  // 0 when nothing matches
    int PageNum = 0;   // 1-based
    int Total = 0;
    APP_FIELDS(NumRows, NumPages, PageNum, Total)
};

struct OrgUsersData {
    PaginationData Pagination;
    std::vector<OrgUser> Users;
    APP_FIELDS(Pagination, Users)
};

struct OrgAdminsData {
    PaginationData Pagination;
    std::vector<OrgAdmin> Users;  // "Users" for trainers too
    APP_FIELDS(Pagination, Users)
};

struct OrgGroupsData {
    PaginationData Pagination;
    std::vector<OrgGroup> Groups;
    APP_FIELDS(Pagination, Groups)
};

struct OrgUsersDataResult : ServiceReply<OrgUsersData> {};
struct OrgAdminsDataResult : ServiceReply<OrgAdminsData> {};
struct OrgGroupsDataResult : ServiceReply<OrgGroupsData> {};

APP_JSON_DECLARE(OrgInfoDetails, OrgInfoGroup, OrgInfoAdmin, OrgInfoProgram, OrgInfoData, OrgInfoDataResult, OrgUser,
                 OrgAdmin, OrgGroup, PaginationData, OrgUsersData, OrgAdminsData, OrgGroupsData, OrgUsersDataResult,
                 OrgAdminsDataResult, OrgGroupsDataResult)
