#pragma once
// The organisation home's replies: the statistics block ("admin/GetOrgStats") with the shared
// milestone records, the news articles ("admin/GetNewsArticles", "Coach/GetNewsArticles") and
// the pending join requests ("admin/GetOrgUserTransfers").
#include "records/Envelopes.h"

#include <optional>
#include <vector>

struct CoachMilestoneUser {
    QString Instance;
    QString FirstName;
    QString LastName;
    QString Date;  // service date text
    APP_FIELDS(Instance, FirstName, LastName, Date)
};

// One recent milestone shared by one or more users.
struct CoachMilestone {
    QString Id;
    QString Type;  // "positive" or "negative"
    QString Value;  // its form depends on Id
    std::vector<CoachMilestoneUser> Users;
    APP_FIELDS(Id, Type, Value, Users)
};

struct OrgStatsList {
    QString Label;
    int Value = 0;
    APP_FIELDS(Label, Value)
};

struct GetOrgStatsResponseData {
    int ActiveUsers = 0;
    int InactiveUsers = 0;
    int RecentlyActiveUsers = 0;
    int RecentlyInactiveUsers = 0;
    int UsersWithNoSessions = 0;  // shown as pending
    std::vector<OrgStatsList> OrgStats;
    std::vector<CoachMilestone> RecentMilestones;
    APP_FIELDS(ActiveUsers, InactiveUsers, RecentlyActiveUsers, RecentlyInactiveUsers, UsersWithNoSessions, OrgStats,
               RecentMilestones)
};

struct GetOrgStatsResponse : ServiceReply<std::optional<GetOrgStatsResponseData>> {};

struct NewsArticleInfo {
    int Seq = 0;  // carried, not read: articles show in list order
    QString Type;  // holding "vexora blog" (any case): URL is a blog listing to read the article from
    QString URL;
    QString Title;
    QString Description;
    QString MediaURL;  // blank: no picture
    QString VisitText;
    APP_FIELDS(Seq, Type, URL, Title, Description, MediaURL, VisitText)
};

struct NewsArticleList {
    std::vector<NewsArticleInfo> Articles;
    APP_FIELDS(Articles)
};

struct NewsArticleData : ServiceReply<std::optional<NewsArticleList>> {};

struct B2B2CRequestUser {
    QString Instance;
    QString Email;
    QString FirstName;
    QString LastName;
    APP_FIELDS(Instance, Email, FirstName, LastName)
};

struct B2B2CRequestList {
    std::vector<B2B2CRequestUser> Users;
    APP_FIELDS(Users)
};

struct B2B2CRequestData : ServiceReply<std::optional<B2B2CRequestList>> {};

APP_JSON_DECLARE(CoachMilestoneUser, CoachMilestone, OrgStatsList, GetOrgStatsResponseData, GetOrgStatsResponse,
                 NewsArticleInfo, NewsArticleList, NewsArticleData, B2B2CRequestUser, B2B2CRequestList, B2B2CRequestData)
