#pragma once
// The path of one page of a member list, built in the order the service reads it:
// action, "&NumRows=", "&PageNum=", "&Sort_by=", then the table's filter fragment. Nothing
// here reads a table; the tables hand in what they hold.
#include "core/tables/TableCodes.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// Filter key -> value codes, as the panels and the presets write them.
using TableFilters = QMap<QString, QStringList>;

namespace TablePath {
// "asc(FirstName)" or "desc(FirstName)".
QString SortBy(bool asc, const QString& column);
QString Page(const QString& action, int numRows, int pageNum, bool asc, const QString& column,
             const QString& fragment);
// For each filter of `order`, in that order, that holds a non-empty list without "ALL":
// "&" + its query name + "=" + its codes joined by ",". Every code is percent-encoded as a
// query value (letters, digits and -._~ stay as they are), so no id can add a parameter.
QString Fragment(const TableFilters& filters, const std::vector<TableCodes::FilterParam>& order);
// "&" + query + "=" + the trimmed text percent-encoded, or nothing for a blank text.
QString Search(const QString& query, const QString& text);
// "&ShowPending=1" when the status filter asks for invitations, else "&ShowPending=0".
QString ShowPending(const TableFilters& filters);
}
