#pragma once
// Request bodies of the member, trainer, group, own-account and organisation writes, and
// the reply of a member creation. A new request has absent texts, zero numbers and false
// flags until its write operation fills it.
#include "records/Envelopes.h"

#include <optional>
#include <vector>

struct PutCreateUser {
    int CurStatus = 0;  // 0 active, 1 inactive
    QString Email;
    QString Role;
    QString ProgramId;
    QString GroupId;
    QString FirstName;
    QString LastName;
    QString Password;       // lower-case hexadecimal SHA-1, never the password
    QString InvitedUserId;  // the trainer
    int Target = 0;
    float Treshold = 0;
    int TrialDuration = 0;
    bool IsAbleToAddEndusers = false;
    bool IsAbleToDoOpenTraining = false;
    QString UserPackage = QStringLiteral("");  // "3d_baseline" for a baseline member, else empty
    bool IsExternal = false;
    APP_FIELDS(CurStatus, Email, Role, ProgramId, GroupId, FirstName, LastName, Password, InvitedUserId, Target,
               Treshold, TrialDuration, IsAbleToAddEndusers, IsAbleToDoOpenTraining, UserPackage, IsExternal)
};

struct PostInviteUser {
    int CurStatus = 0;
    QString Email;
    QString Role;
    QString ProgramId;
    QString GroupId;
    QString InvitedUserId;
    QString regUrl;    // LoginURL + "activate-account"
    QString loginUrl;  // LoginURL
    int Target = 0;
    int TrialDuration = 0;
    float Treshold = 0;
    bool IsAbleToAddEndusers = false;
    bool IsAbleToDoOpenTraining = false;
    QString UserPackage = QStringLiteral("");
    bool IsExternal = false;
    APP_FIELDS(CurStatus, Email, Role, ProgramId, GroupId, InvitedUserId, regUrl, loginUrl, Target, TrialDuration,
               Treshold, IsAbleToAddEndusers, IsAbleToDoOpenTraining, UserPackage, IsExternal)
};

struct PutUpdateEndUser {
    QString FirstName;
    QString LastName;
    QString Email;
    QString CurStatus;  // "0" active, "1" inactive
    bool IsAbleToDoOpenTraining = false;
    QString UserPackage = QStringLiteral("");  // "full" or empty
    int Target = 0;
    int TrialDuration = 0;
    APP_FIELDS(FirstName, LastName, Email, CurStatus, IsAbleToDoOpenTraining, UserPackage, Target, TrialDuration)
};

struct PutAdminInfo {
    QString FirstName;
    QString LastName;
    QString Email;
    QString CurStatus;  // "0" active, "1" inactive
    bool IsAbleToAddEndusers = false;
    bool IsAbleToDoOpenTraining = false;
    APP_FIELDS(FirstName, LastName, Email, CurStatus, IsAbleToAddEndusers, IsAbleToDoOpenTraining)
};

struct PutUpdateUserStatus {
    int NewCurStatus = 0;  // 0 activate, 1 deactivate
    APP_FIELDS(NewCurStatus)
};

struct PutAssignUsersToTrainer {
    QString Admin;
    APP_FIELDS(Admin)
};

struct PutAssignUsersToGroup {
    QString Group;
    APP_FIELDS(Group)
};

struct PutGroupInfo {
    QString Name;
    QString Description;
    APP_FIELDS(Name, Description)
};

struct PutOrgInfo {
    QString OrgName;
    QString DefaultVXpInstance;
    QString DefaultGroupId;
    int DefaultTarget = 0;
    float DefaultThreshold = 0;
    int DefaultTrialDuration = 0;
    bool IsOptInLeaderboard = false;
    APP_FIELDS(OrgName, DefaultVXpInstance, DefaultGroupId, DefaultTarget, DefaultThreshold, DefaultTrialDuration,
               IsOptInLeaderboard)
};

struct PutUserInfo {
    QString Email;
    QString Gender;
    QString DOB;
    QString Purpose;
    QString FirstName;
    QString LastName;
    APP_FIELDS(Email, Gender, DOB, Purpose, FirstName, LastName)
};

struct InvoiceAddress {
    QString City;
    QString Code;
    QString CompanyName;
    QString ContactName;
    QString Country;
    QString Line1;
    QString Line2;
    QString State;
    QString Telephone;
    APP_FIELDS(City, Code, CompanyName, ContactName, Country, Line1, Line2, State, Telephone)
};

struct PutUpdateAddresses {
    std::optional<InvoiceAddress> ShippingAddress;
    std::optional<InvoiceAddress> BillingAddress;
    bool IsBillingSameAsShipping = false;
    APP_FIELDS(ShippingAddress, BillingAddress, IsBillingSameAsShipping)
};

// One join-request decision.
struct PostTransferOrgUsersUser {
    QString Instance;
    bool IsTransfer = false;  // true accept, false decline
    APP_FIELDS(Instance, IsTransfer)
};

struct PutTransferOrgUsersData {
    std::vector<PostTransferOrgUsersUser> Users;
    APP_FIELDS(Users)
};

// The password change; both digests are always filled, also for an empty current password.
struct UpdatePassword {
    QString Password;
    QString OldPassword;
    bool CheckCurrentPassword = false;
    APP_FIELDS(Password, OldPassword, CheckCurrentPassword)
};

// The member export; the reply's Data is the Base64 of the spreadsheet.
struct PostExportData {
    bool ExportSessions = false;
    bool ExportQuestionnaire = false;
    QString Questionnaires;  // ids joined by ","
    QString Items;           // ids joined by ","
    QString DateFrom;        // service date texts
    QString DateTo;
    bool Exclude = false;  // every item but those of Items
    APP_FIELDS(ExportSessions, ExportQuestionnaire, Questionnaires, Items, DateFrom, DateTo, Exclude)
};

struct PutUserRenderingSettings {
    QString AnaglyphPreset;
    APP_FIELDS(AnaglyphPreset)
};

struct CreatedUserDataData {
    QString UserId;
    QString Password;
    QString DownloadUrl;
    APP_FIELDS(UserId, Password, DownloadUrl)
};

// Reply of "admin/CreateUser".
struct CreatedUserData : ServiceReply<std::optional<CreatedUserDataData>> {};

APP_JSON_DECLARE(PutCreateUser, PostInviteUser, PutUpdateEndUser, PutAdminInfo, PutUpdateUserStatus,
                 PutAssignUsersToTrainer, PutAssignUsersToGroup, PutGroupInfo, PutOrgInfo, PutUserInfo, InvoiceAddress,
                 PutUpdateAddresses, PostTransferOrgUsersUser, PutTransferOrgUsersData, UpdatePassword, PostExportData,
                 PutUserRenderingSettings, CreatedUserDataData, CreatedUserData)
