/*
 * Turns the fields of a member record into the texts of a table row, and looks up program titles
 * in a cached map. The cell functions keep no state. ProgramTitles is filled through Follow or
 * Rebuild before Title is asked; until then Title gives back the normalised id.
 */
#include "core/tables/MemberCells.h"

#include "core/Extensions.h"

namespace {
QString Normalised(const QString& id) { return id.trimmed().toLower(); }
}

bool MemberCells::IsActive(const OrgUser& u) { return u.CurStatus == QLatin1String("0"); }

QString MemberCells::Name(const OrgUser& u) { return u.IsInvite ? u.Email : u.FirstName + QLatin1Char(' ') + u.LastName; }

QString MemberCells::Status(const OrgUser& u)
{
    // Tested before the status, so an invitation whose CurStatus is "0" still shows as awaiting.
    if (u.IsInvite) return QStringLiteral("Awaiting Registration");
    return IsActive(u) ? QStringLiteral("Activated") : QStringLiteral("Deactivated");
}

QString MemberCells::UserType(const QString& userType, bool isLocal)
{
    // The order decides when both words occur: "external_baseline" is Baseline. A type with
    // neither word, even an empty one, is Full.
    if (userType.contains(QLatin1String("baseline"))) return QStringLiteral("Baseline");
    if (userType.contains(QLatin1String("external"))) return isLocal ? QStringLiteral("Remote") : QStringLiteral("External");
    return QStringLiteral("Full");
}

QString MemberCells::DateCreated(const QString& regDate)
{
    if (regDate.trimmed().isEmpty()) return QStringLiteral("N/A");
    return Extensions::ToDateStringPretty(regDate, QStringLiteral("MMM dd, yyyy"));
}

QString MemberCells::Billing(const OrgUser& u)
{
    if (!IsActive(u)) return {};
    return u.IsB2B2C ? QStringLiteral("User") : QStringLiteral("Organization");
}

QString MemberCells::RowNumber(int rowId) { return QString::number(rowId) + QLatin1Char('.'); }

void ProgramTitles::Rebuild(const std::optional<std::vector<OrgInfoProgram>>& programs)
{
    // Cleared before the check, so a record without programs leaves no old titles behind.
    _titles.clear();
    if (!programs) return;
    _titles.reserve(qsizetype(programs->size()));
    for (const OrgInfoProgram& p : *programs) {
        const QString key = Normalised(p.Instance);
        if (!_titles.contains(key)) _titles.insert(key, p.sTitle);
    }
}

void ProgramTitles::Follow(quint64 revision, const std::optional<std::vector<OrgInfoProgram>>& programs)
{
    // The revision is unset until the first call, so even revision 0 builds the map once.
    if (_revision == revision) return;
    Rebuild(programs);
    _revision = revision;
}

QString ProgramTitles::Title(const QString& currentVXp) const
{
    // The same normalising as in Rebuild makes " AB1 " find a program stored as "ab1"; when none
    // is found, the cell shows "ab1".
    const QString key = Normalised(currentVXp);
    const auto found = _titles.constFind(key);
    return found == _titles.constEnd() ? key : found.value();
}
