#pragma once
// The signed-in user's profile as the service returns it inside AllUserInfo, with the
// program queue entries and the family sub-accounts it carries. Dates are service date
// texts.
#include "records/Envelopes.h"

#include <optional>
#include <vector>

// One entry of a program queue as the service stores it; clients read only VXp.
struct OrgVXP {
    QString InstTemplatePropValueId;
    QString CreatedOn;
    QString ParentInstanceId;
    QString ParentInstance;
    QString VXp;  // the program's Instance, possibly with surrounding blanks
    QString Seq;
    QString sTitle;
    APP_FIELDS(InstTemplatePropValueId, CreatedOn, ParentInstanceId, ParentInstance, VXp, Seq, sTitle)
};

struct SubAccountData {
    QString Email;
    APP_FIELDS(Email)
};

// The state of one row of the family page.
enum class SubAccountStatus { Active = 0, Pending = 1, Available = 2 };

struct SubAccountInfo {
    int UnassignedAccounts = 0;  // free places
    int SubAccountReminderCount = 0;
    std::vector<SubAccountData> Active;
    std::vector<SubAccountData> Pending;
    APP_FIELDS(UnassignedAccounts, SubAccountReminderCount, Active, Pending)
};

struct UserInfo {
    QString Instance;
    QString sEmail;
    QString bCurStatus;  // "1" disabled, anything else active
    QString sOrgId;
    QString sOrgName;
    QString OrgLogoUrl;
    QString sFirstName;
    QString sLastName;
    QString GroupId;
    QString GroupName;
    QString CreatedOn;
    QString FirstLoginDate;
    std::vector<OrgVXP> VXPs;
    QString sLang;
    float fInitialBaseline = 0;
    float fCurrentBaseline = 0;
    int iTemplateSequence = 0;
    QString Gender;
    QString Purpose;
    QString DOB;
    QString EmailPreferenceURL;
    QString iCurVXp;  // position in VXPs, as decimal digits
    bool bAcceptedTerms = false;
    bool IsAbleToAddEndusers = false;
    bool ForceChangePassword = false;
    bool IsB2C = false;
    bool IsExternal = false;
    QString AnaglyphPreset;
    QString LeaderboardState;  // "", "hide", "show_expand" or "show_collapse"
    bool IsOptInLeaderboard = false;
    QString SupportEmail;
    QString UserGuideURL;  // an address, or a JSON text (first character "{") of help tiles
    QString IsolatedMediaURL;
    QString UserGuideName;
    QString CoachReferralLink;
    QString BexaloBusinessSiteAddress;
    int WeeklyGoalStreak = 0;
    int WeeklyGoalCurrent = 0;
    int WeeklyGoalTotal = 0;
    bool HasCompletedAcademyCourse = false;
    std::optional<::SubAccountInfo> SubAccountInfo;
    // Rights that the program designer and the trainee home read.
    bool AdvancedAdmin = false;
    bool OrgIsAdvanced = false;

    APP_FIELDS(Instance, sEmail, bCurStatus, sOrgId, sOrgName, OrgLogoUrl, sFirstName, sLastName, GroupId, GroupName,
               CreatedOn, FirstLoginDate, VXPs, sLang, fInitialBaseline, fCurrentBaseline, iTemplateSequence, Gender,
               Purpose, DOB, EmailPreferenceURL, iCurVXp, bAcceptedTerms, IsAbleToAddEndusers, ForceChangePassword,
               IsB2C, IsExternal, AnaglyphPreset, LeaderboardState, IsOptInLeaderboard, SupportEmail, UserGuideURL,
               IsolatedMediaURL, UserGuideName, CoachReferralLink, BexaloBusinessSiteAddress, WeeklyGoalStreak,
               WeeklyGoalCurrent, WeeklyGoalTotal, HasCompletedAcademyCourse, SubAccountInfo, AdvancedAdmin,
               OrgIsAdvanced)

    UserInfo() = default;
    UserInfo(const UserInfo& user) = default;
    UserInfo& operator=(const UserInfo&) = default;

    // Takes every field of `user`. The queue and the sub-accounts are copied too, so a copy
    // kept by a profile form to compare with or to restore stays as it was while the live
    // record changes.
    void Copy(const UserInfo& user);
};

struct AllUserInfo : ServiceReply<std::optional<UserInfo>> {};

APP_JSON_DECLARE(OrgVXP, SubAccountData, SubAccountInfo, UserInfo, AllUserInfo)
