#pragma once
// The organisation's groups, trainers and programs as the member popups list them: sorted
// for display, the default entry, and the id behind a chosen entry.
#include "records/OrgRecords.h"
#include "ui/dropdowns/DropdownSelectItem.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace MemberLists {
std::vector<OrgInfoGroup> Groups(const OrgInfoData& org);          // by GroupName
std::vector<OrgInfoAdmin> ActiveTrainers(const OrgInfoData& org);  // CurStatus "0", by FirstName
std::vector<OrgInfoProgram> Programs(const OrgInfoData& org);      // by sTitle
// The program list's records: ListIndex the position, filed under "core", "baseline" or, for
// any other kind, "other" (a kind without a section of its own would not be offered at all).
std::vector<DropdownSelectItem> ProgramChoices(const std::vector<OrgInfoProgram>& programs);

// The last row whose id matches, else the first (-1 without rows).
template <class Row>
int DefaultEntry(const std::vector<Row>& rows, const QString& id)
{
    int found = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i)
        if (!id.isEmpty() && rows[i].Instance == id) found = i;
    return found;
}

template <class Row>
QString IdAt(const std::vector<Row>& rows, int index)
{
    return index >= 0 && index < int(rows.size()) ? rows[index].Instance : QString();
}

template <class Row>
QStringList Captions(const std::vector<Row>& rows, const std::function<QString(const Row&)>& caption)
{
    QStringList out;
    out.reserve(qsizetype(rows.size()));
    for (const Row& row : rows) out << caption(row);
    return out;
}
}
