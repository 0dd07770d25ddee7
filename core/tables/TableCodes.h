#pragma once
// The value codes the member tables, their filter panels and the bulk writes share, the
// filter keys of Table::Filters and the query names the service reads them under.
#include <QString>

#include <vector>

namespace TableCodes {
// Among a filter's values: the filter is off.
inline const QString All = QStringLiteral("ALL");

// Account status (OrgUser::CurStatus); "2" is a filter value only, for invitations.
namespace Status {
inline const QString Activated = QStringLiteral("0");
inline const QString Deactivated = QStringLiteral("1");
inline const QString AwaitingRegistration = QStringLiteral("2");
}

// Activity buckets, in bucket order; the client works a row's bucket out from its last session.
namespace Activity {
inline const QString Pending = QStringLiteral("0");
inline const QString Active = QStringLiteral("1");
inline const QString RecentlyActive = QStringLiteral("2");
inline const QString RecentlyInactive = QStringLiteral("3");
inline const QString Inactive = QStringLiteral("4");
inline constexpr int Count = 5;
}

namespace UserType {
inline const QString Full = QStringLiteral("full");
inline const QString Baseline = QStringLiteral("baseline");
inline const QString External = QStringLiteral("external");
}

// Who pays (OrgUser::IsB2B2C as a filter value).
namespace Billing {
inline const QString Organization = QStringLiteral("0");
inline const QString User = QStringLiteral("1");
}

// Keys of Table::Filters (each panel's FilterName).
namespace FilterKey {
inline const QString Groups = QStringLiteral("Groups");
inline const QString Admins = QStringLiteral("Admins");
inline const QString Programs = QStringLiteral("Programs");
inline const QString LastSessionDate = QStringLiteral("LastSessionDate");
inline const QString UserType = QStringLiteral("UserType");
inline const QString Status = QStringLiteral("Status");
inline const QString IsB2B2C = QStringLiteral("IsB2B2C");
inline const QString AdminId = QStringLiteral("AdminId");
}

// Query names of the list reads.
namespace Query {
inline const QString Groups = QStringLiteral("Groups");
inline const QString Admins = QStringLiteral("Admins");
inline const QString Programs = QStringLiteral("Programs");
inline const QString LastSessionDate = QStringLiteral("LastSessionDate");
inline const QString UserType = QStringLiteral("UserType");
inline const QString CurStatus = QStringLiteral("CurStatus");
inline const QString IsB2B2C = QStringLiteral("IsB2B2C");
inline const QString AdminID = QStringLiteral("AdminID");
inline const QString Name = QStringLiteral("Name");            // member search
inline const QString GroupName = QStringLiteral("GroupName");  // group search
inline const QString ShowPending = QStringLiteral("ShowPending");
}

// The three list reads.
namespace Action {
inline const QString Users = QStringLiteral("admin/GetUsers");
inline const QString Admins = QStringLiteral("admin/GetAdmins");
inline const QString Groups = QStringLiteral("admin/GetGroups");
}

inline const QString DefaultSortColumn = QStringLiteral("FirstName");

// One filter of a table's fragment: its key in Table::Filters and the name it is sent as.
struct FilterParam {
    QString key;
    QString query;
};

// Each table's filters in the order its fragment sends them.
inline const std::vector<FilterParam> UserFilters = {
    {FilterKey::Groups, Query::Groups},       {FilterKey::Admins, Query::Admins},
    {FilterKey::Programs, Query::Programs},   {FilterKey::LastSessionDate, Query::LastSessionDate},
    {FilterKey::UserType, Query::UserType},   {FilterKey::Status, Query::CurStatus},
    {FilterKey::IsB2B2C, Query::IsB2B2C},
};
inline const std::vector<FilterParam> AdminFilters = {
    {FilterKey::Groups, Query::Groups},
    {FilterKey::Programs, Query::Programs},
    {FilterKey::LastSessionDate, Query::LastSessionDate},
    {FilterKey::Status, Query::CurStatus},
};
inline const std::vector<FilterParam> GroupFilters = {
    {FilterKey::AdminId, Query::AdminID},
};
}
