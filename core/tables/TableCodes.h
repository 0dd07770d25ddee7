#pragma once
// The value codes the member tables, their filter panels and the bulk writes share, the
// filter keys of Table::Filters and the query names the service reads them under.
#include <QString>

#include <vector>

namespace TableCodes {
// The values are in TableCodes.cpp.
// Among a filter's values: the filter is off.
extern const QString All;

// Account status (OrgUser::CurStatus); "2" is a filter value only, for invitations.
namespace Status {
extern const QString Activated;
extern const QString Deactivated;
extern const QString AwaitingRegistration;
}

// Activity buckets, in bucket order; the client works a row's bucket out from its last session.
namespace Activity {
extern const QString Pending;
extern const QString Active;
extern const QString RecentlyActive;
extern const QString RecentlyInactive;
extern const QString Inactive;
inline constexpr int Count = 5;
}

namespace UserType {
extern const QString Full;
extern const QString Baseline;
extern const QString External;
}

// Who pays (OrgUser::IsB2B2C as a filter value).
namespace Billing {
extern const QString Organization;
extern const QString User;
}

// Keys of Table::Filters (each panel's FilterName).
namespace FilterKey {
extern const QString Groups;
extern const QString Admins;
extern const QString Programs;
extern const QString LastSessionDate;
extern const QString UserType;
extern const QString Status;
extern const QString IsB2B2C;
extern const QString AdminId;
}

// Query names of the list reads.
namespace Query {
extern const QString Groups;
extern const QString Admins;
extern const QString Programs;
extern const QString LastSessionDate;
extern const QString UserType;
extern const QString CurStatus;
extern const QString IsB2B2C;
extern const QString AdminID;
extern const QString Name;       // member search
extern const QString GroupName;  // group search
extern const QString ShowPending;
}

// The three list reads.
namespace Action {
extern const QString Users;
extern const QString Admins;
extern const QString Groups;
}

extern const QString DefaultSortColumn;

// One filter of a table's fragment: its key in Table::Filters and the name it is sent as.
struct FilterParam {
    QString key;
    QString query;
};

// Each table's filters in the order its fragment sends them.
extern const std::vector<FilterParam> UserFilters;
extern const std::vector<FilterParam> AdminFilters;
extern const std::vector<FilterParam> GroupFilters;
}
