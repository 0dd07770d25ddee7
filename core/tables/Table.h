#pragma once
// What other screens read of a server-paged member table: its kind, its sort, and its selection
// (the rows picked, or with select-all the rows left out, and the filter that select-all
// covers). The tables themselves fill it; the spreadsheet export and the program assignment
// read it.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"
#include "records/OrgRecords.h"

#include <QString>

#include <memory>
#include <vector>

struct TableItem {
    QString ID;
    virtual ~TableItem() = default;
};
struct TableItemAdmin : TableItem {
    OrgAdmin AdminData;
};
struct TableItemUser : TableItem {
    OrgUser UserData;
};
struct TableItemGroup : TableItem {
    OrgGroup GroupData;
};

class Table : public Behaviour {
    Q_OBJECT
public:
    bool SortingAsc = true;
    QString CurrentSortingColumn;  // the sort column's service name
    bool areAllSelected = false;
    // The picked rows in the order they were picked (with select-all: the rows left out).
    std::vector<std::shared_ptr<TableItem>> selectedItems;
    // Raised after every change of the selection: with the toggled row, or with null when
    // many rows changed at once (a page, select-all, clearing). The bulk-action controls
    // listen to it.
    Event<std::shared_ptr<TableItem>> OnItemSelectedChange;

    // Fetches the table's current page again; every write that changes the lists calls it.
    virtual void FetchItems() {}

    // The table's filter pairs for the service ("&Search=...&Group=..."), "" without filters.
    virtual QString GetFiltersAPIParameters() const { return {}; }
    std::vector<std::shared_ptr<TableItem>> GetSelectedItems(bool& allSelected, QString& allSelectedFilter) const
    {
        allSelected = areAllSelected;
        allSelectedFilter = GetFiltersAPIParameters();
        return selectedItems;
    }
};

class TableAdmins : public Table {
    Q_OBJECT
};
class TableUsers : public Table {
    Q_OBJECT
};
class TableGroups : public Table {
    Q_OBJECT
};
