#pragma once
// The coach's referral network ("Coach/GetUsers"): the referred users with their own
// milestones and the network's recent milestones (the shared CoachMilestone records).
#include "records/Envelopes.h"
#include "records/OrgHomeRecords.h"

#include <vector>

// One milestone of one user.
struct CoachUserMilestone {
    QString Id;
    QString Type;   // "positive" or "negative"
    QString Value;  // its form depends on Id
    QString Date;   // service date text
    APP_FIELDS(Id, Type, Value, Date)
};

struct CoachUser {
    QString Instance;
    QString FirstName;
    QString LastName;
    QString LastSessionDate;  // service date text
    bool Baseline = false;    // a baseline-only user: never listed
    std::vector<CoachUserMilestone> Milestones;
    APP_FIELDS(Instance, FirstName, LastName, LastSessionDate, Baseline, Milestones)
};

struct CoachData {
    std::vector<CoachUser> Users;
    std::vector<CoachMilestone> Milestones;
    APP_FIELDS(Users, Milestones)
};

struct CoachDataResult : ServiceReply<CoachData> {};

APP_JSON_DECLARE(CoachUserMilestone, CoachUser, CoachData, CoachDataResult)
