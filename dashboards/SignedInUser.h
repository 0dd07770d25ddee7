#pragma once
// Who is signed in, as the dashboards show it, read through the dashboards' port from the data
// store's caches (which may be empty after failed reads: every part then has a fall-back).
#include <QString>

class DashboardStore;

struct SignedInUser {
    QString name;
    QString email;
    QString role;       // the service's role name
    QString roleTitle;  // for people: "Trainee", "Trainer", ...
    QString organisation;
    QString initials;
    bool impersonating = false;

    static SignedInUser From(const DashboardStore& store);
    static QString RoleTitle(const QString& role);
};
