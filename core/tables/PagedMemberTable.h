#pragma once
// What the members page's users, trainers and groups tables share: the row rules and the
// checkbox column of column mode, the checkbox bound to the selection, the clearing of a slot
// no member fills, the catalogue's program titles followed per organisation record, and the
// record reloaded beside a page with the other tables' panels refilled from it.
#include "core/tables/MemberCells.h"
#include "core/tables/Table.h"
#include "core/tables/TableColumnActiveObject.h"
#include "core/tables/TableColumnSelect.h"

#include <QPointer>

#include <vector>

class PagedMemberTable : public Table {
    Q_OBJECT
public:
    QPointer<TableColumnActiveObject> TableColumnUserLines;
    QPointer<::TableColumnSelect> TableColumnSelect;

    // Binds the checkbox column to the selection; the screen calls it once the columns are set.
    virtual void BindColumns();

protected:
    // Every column, unset ones null: a row without a member clears its slot in each.
    virtual std::vector<TableColumn*> Columns() const = 0;
    void ClearRow(int index);
    void SetRowToggleOn(int index, bool isOn) override;
    // The users' and trainers' tables open on the three statuses.
    void StartOnEveryStatus();
    // The titles by program id, rebuilt once per organisation record, not once per row.
    const ProgramTitles& Programs();
    // The record behind every table's panels, read again beside a page; the two tables named
    // refill their panels from it.
    void ReloadRecordFor(QPointer<Table> first, QPointer<Table> second);

private:
    ProgramTitles _programs;
};
