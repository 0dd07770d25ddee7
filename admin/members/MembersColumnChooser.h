#pragma once
// The users section's column chooser: its control at the header's end opens a panel with one
// switch per column that may go (the name, the select mark and the row buttons always stay),
// all on at first; applying shows or hides each column's header cell and, with it, the cells
// of that column in every row.
#include "admin/members/MembersRows.h"
#include "admin/members/MembersSectionView.h"

#include <vector>

class Canvas;
class Table;
class TableColumnFilter;

struct MembersColumnChooser {
    // Built closed on `root` (the page's panel canvas); `cells[i]` are the row cells of
    // `columns[i]`.
    static TableColumnFilter* Create(Canvas* root, Table* table, const MembersSectionView& section,
                                     const std::vector<MemberColumn>& columns, const MembersRows::ColumnCells& cells);
};
