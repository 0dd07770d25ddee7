/*
 * Builds request paths by plain string joining from the values passed in. Column names, filter
 * codes and search text are escaped piece by piece, while action, query names and finished
 * fragments go in as they are.
 */
#include "core/tables/TablePath.h"

#include "core/edit/DataEditManager.h"

namespace TablePath {
QString SortBy(bool asc, const QString& column)
{
    return (asc ? QStringLiteral("asc(") : QStringLiteral("desc(")) + DataEditManager::EscapeQueryValue(column) +
           QLatin1Char(')');
}

QString Page(const QString& action, int numRows, int pageNum, bool asc, const QString& column, const QString& fragment)
{
    // Action "list" with 10 rows, page 2, ascending by Name gives
    // "list&NumRows=10&PageNum=2&Sort_by=asc(Name)".
    return action + QStringLiteral("&NumRows=") + QString::number(numRows) + QStringLiteral("&PageNum=") +
           QString::number(pageNum) + QStringLiteral("&Sort_by=") + SortBy(asc, column) + fragment;
}

QString Fragment(const TableFilters& filters, const std::vector<TableCodes::FilterParam>& order)
{
    QString fragment;
    for (const TableCodes::FilterParam& param : order) {
        const auto found = filters.constFind(param.key);
        if (found == filters.constEnd() || found->isEmpty() || found->contains(TableCodes::All)) continue;
        QStringList codes;
        codes.reserve(found->size());
        // Escaping comes before joining, so a comma inside a code cannot pass for a separator:
        // "a,b" and "c" become "a%2Cb,c".
        for (const QString& code : *found) codes << DataEditManager::EscapeQueryValue(code);
        fragment += QLatin1Char('&') + param.query + QLatin1Char('=') + codes.join(QLatin1Char(','));
    }
    return fragment;
}

QString Search(const QString& query, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    return QLatin1Char('&') + query + QLatin1Char('=') + DataEditManager::EscapeQueryValue(trimmed);
}

QString ShowPending(const TableFilters& filters)
{
    // A missing status filter reads as an empty list and gives 0. A list holding "ALL" is skipped
    // by Fragment but still gives 1 here if it also holds the awaiting code.
    const bool pending = filters.value(TableCodes::FilterKey::Status).contains(TableCodes::Status::AwaitingRegistration);
    return QLatin1Char('&') + TableCodes::Query::ShowPending + QLatin1Char('=') +
           (pending ? QLatin1Char('1') : QLatin1Char('0'));
}
}
