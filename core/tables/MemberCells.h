#pragma once
// What the member tables' cells show of one member or trainer row: the name or invited
// address, the status, the member type, the registration date, the billing, the row number,
// and the program title looked up by the member's current program.
#include "records/OrgRecords.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace MemberCells {
bool IsActive(const OrgUser& u);              // CurStatus "0"
QString Name(const OrgUser& u);               // the address for an invitation
QString Status(const OrgUser& u);             // "Awaiting Registration", "Activated", "Deactivated"
QString UserType(const QString& userType, bool isLocal);  // case-sensitive; "Remote" for a local organisation
QString DateCreated(const QString& regDate);  // "N/A" when blank, else the local date "MMM dd, yyyy"
QString Billing(const OrgUser& u);            // "User" or "Organization" for active members, else empty
QString RowNumber(int rowId);                 // "7."
}

// The organisation's program titles by trimmed, lower-cased id (the first program of an id
// wins), rebuilt when the organisation record changes.
class ProgramTitles {
public:
    void Rebuild(const std::optional<std::vector<OrgInfoProgram>>& programs);
    // Rebuilds only when the record's revision is not the one followed last.
    void Follow(quint64 revision, const std::optional<std::vector<OrgInfoProgram>>& programs);
    // The title of the member's current program, or the normalised id itself when the
    // organisation has no such program (empty for none).
    QString Title(const QString& currentVXp) const;

private:
    QHash<QString, QString> _titles;
    std::optional<quint64> _revision;
};
