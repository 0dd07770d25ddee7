/*
 * Defines the strings shared by the member tables and their queries, and the lists pairing each
 * filter key with its query name. Including the header matters here: a namespace-level const is
 * private to its file unless an extern declaration comes first. The order matters as well, since
 * the lists at the end copy strings that must already be constructed.
 */
#include "core/tables/TableCodes.h"

// Defined here once: as inline variables in the header, every file that included it carried
// their initialisation, and start-up ran each copy's guards before main.
namespace TableCodes {
const QString All = QStringLiteral("ALL");
namespace Status {
const QString Activated = QStringLiteral("0");
const QString Deactivated = QStringLiteral("1");
const QString AwaitingRegistration = QStringLiteral("2");
}
namespace Activity {
// The digits match the numbers TableColumnActivity::Bucket returns: a last session 10 days ago
// misses the 7-day bound, meets the 14-day one and gives 2, RecentlyActive. Text that is no date
// gives 0, Pending.
const QString Pending = QStringLiteral("0");
const QString Active = QStringLiteral("1");
const QString RecentlyActive = QStringLiteral("2");
const QString RecentlyInactive = QStringLiteral("3");
const QString Inactive = QStringLiteral("4");
}
namespace UserType {
const QString Full = QStringLiteral("full");
const QString Baseline = QStringLiteral("baseline");
const QString External = QStringLiteral("external");
}
namespace Billing {
const QString Organization = QStringLiteral("0");
const QString User = QStringLiteral("1");
}
namespace FilterKey {
// These keys stay inside the client, while the Query names are sent. Most pairs are spelled alike,
// but Status goes out as CurStatus and AdminId as AdminID.
const QString Groups = QStringLiteral("Groups");
const QString Admins = QStringLiteral("Admins");
const QString Programs = QStringLiteral("Programs");
const QString LastSessionDate = QStringLiteral("LastSessionDate");
const QString UserType = QStringLiteral("UserType");
const QString Status = QStringLiteral("Status");
const QString IsB2B2C = QStringLiteral("IsB2B2C");
const QString AdminId = QStringLiteral("AdminId");
}
namespace Query {
const QString Groups = QStringLiteral("Groups");
const QString Admins = QStringLiteral("Admins");
const QString Programs = QStringLiteral("Programs");
const QString LastSessionDate = QStringLiteral("LastSessionDate");
const QString UserType = QStringLiteral("UserType");
const QString CurStatus = QStringLiteral("CurStatus");
const QString IsB2B2C = QStringLiteral("IsB2B2C");
const QString AdminID = QStringLiteral("AdminID");
const QString Name = QStringLiteral("Name");            // member search
const QString GroupName = QStringLiteral("GroupName");  // group search
const QString ShowPending = QStringLiteral("ShowPending");
}
namespace Action {
const QString Users = QStringLiteral("admin/GetUsers");
const QString Admins = QStringLiteral("admin/GetAdmins");
const QString Groups = QStringLiteral("admin/GetGroups");
}
const QString DefaultSortColumn = QStringLiteral("FirstName");
// Being in a list is what ties a key to its query name, so a new filter needs an entry here
// besides its two constants.
const std::vector<FilterParam> UserFilters = {
    {FilterKey::Groups, Query::Groups},       {FilterKey::Admins, Query::Admins},
    {FilterKey::Programs, Query::Programs},   {FilterKey::LastSessionDate, Query::LastSessionDate},
    {FilterKey::UserType, Query::UserType},   {FilterKey::Status, Query::CurStatus},
    {FilterKey::IsB2B2C, Query::IsB2B2C},
};
// Holds one entry for each of the four panels TableAdmins::FillFilters fills.
const std::vector<FilterParam> AdminFilters = {
    {FilterKey::Groups, Query::Groups},
    {FilterKey::Programs, Query::Programs},
    {FilterKey::LastSessionDate, Query::LastSessionDate},
    {FilterKey::Status, Query::CurStatus},
};
const std::vector<FilterParam> GroupFilters = {
    {FilterKey::AdminId, Query::AdminID},
};
}
