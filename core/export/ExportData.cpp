/*
 * Turns the current selection of a table into one request and passes it to the export popup.
 * Submit calls Gather, which reads the table anew each time, so the request matches the ticks and
 * sorting at that moment. Without a table the request describes the signed-in user from the data
 * store instead.
 */
#include "core/export/ExportData.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"

#include "core/data/DataManager.h"
#include "core/export/PopupExportData.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

ExportData::Request ExportData::Gather()
{
    // Looked up on first use; a store assigned beforehand is kept.
    if (!dataManager) dataManager = DataManager::Instance();
    Request request;

    // Select-all stays false and the sort text empty on this path. If the user's record is not
    // loaded, the title and type are still set but both lists are empty.
    if (!Table) {
        request.tableType = QStringLiteral("Users");
        request.title = QStringLiteral("Selected User");
        if (dataManager && dataManager->AllUserInfo && dataManager->AllUserInfo->Data) {
            const UserInfo& me = *dataManager->AllUserInfo->Data;
            request.instances << me.Instance;
            request.names << me.sFirstName + " " + me.sLastName;
        }
        return request;
    }

    // The call also fills in the select-all flag and filter. With select-all on, the returned
    // items are the exceptions, so the ids below name the rows to leave out.
    const std::vector<std::shared_ptr<TableItem>> items =
        Table->GetSelectedItems(request.areAllSelected, request.allSelectedFilter);
    const bool admins = qobject_cast<TableAdmins*>(Table.data()) != nullptr;
    const bool users = qobject_cast<TableUsers*>(Table.data()) != nullptr;
    const bool groups = qobject_cast<TableGroups*>(Table.data()) != nullptr;
    if (admins) {
        request.tableType = QStringLiteral("Admins");
        request.title = QStringLiteral("Selected Trainers");
    } else if (users) {
        request.tableType = QStringLiteral("Users");
        request.title = QStringLiteral("Selected Users");
    } else if (groups) {
        request.tableType = QStringLiteral("Groups");
        request.title = QStringLiteral("Selected Groups");
    }
    for (const std::shared_ptr<TableItem>& item : items) {
        if (!item) continue;
        request.instances << item->ID;
        // The row's type must match the table's kind to add a name; the id has been added either
        // way.
        if (auto* admin = dynamic_cast<const TableItemAdmin*>(item.get()); admin && admins)
            request.names << admin->AdminData.FirstName + " " + admin->AdminData.LastName;
        else if (auto* user = dynamic_cast<const TableItemUser*>(item.get()); user && users)
            request.names << user->UserData.FirstName + " " + user->UserData.LastName;
        else if (auto* group = dynamic_cast<const TableItemGroup*>(item.get()); group && groups)
            request.names << group->GroupData.GroupName;
    }

    // Only the names are sorted, by the rules of the user's locale. The ids keep the table's
    // order, so the two lists must not be paired by index.
    QCollator collator{QLocale()};
    std::sort(request.names.begin(), request.names.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    if (request.areAllSelected) {
        const bool none = items.empty();
        const QString head =
            admins ? (none ? "All trainers" : "All trainers except:") : (none ? "All users" : "All users except:");
        // Added after the sort so that it stays on top: two unticked trainers give three lines,
        // "All trainers except:" and then their names.
        request.names.prepend(head);
    }
    // An ascending sort on a column called "Name" gives "asc(Name)".
    request.sortBy = (Table->SortingAsc ? "asc(" : "desc(") + Table->CurrentSortingColumn + ")";
    return request;
}

void ExportData::Submit()
{
    const Request request = Gather();
    if (!PopupExportData) {
        qWarning("ExportData: there is no export popup to open");
        return;
    }
    PopupExportData->ShowPopup(request.title, request.tableType, request.names, request.instances, request.sortBy,
                               request.areAllSelected, request.allSelectedFilter);
}
