#pragma once
// One section of the members page (users, groups or trainers) as the builder makes it: its
// search field and clear-filters control, its action bar, the header with the select-all
// mark and a sort button (and a filter arrow where the column filters) per column, the rows,
// the loading icon, the empty placeholder and the pager; optionally the column chooser's
// control at the header's end.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"

#include <QPointer>
#include <QString>

#include <vector>

struct MemberColumn {
    QString title;
    QString sortKey;    // empty: not sortable
    QString filterKey;  // empty: no filter panel
    int width = 0;      // 0: the column takes the room left
    int minWidth = 0;   // of a column that takes the room left
};

struct MemberHeaderView {
    QPointer<Button> sort;
    QPointer<Button> filter;   // the arrow, for a filtered column
    QPointer<Image> arrow;
    QPointer<Label> caption;
    QPointer<QWidget> cell;    // the whole header cell: shown and hidden with its column
};

// A button of the section's action bar, before its export.
struct SectionAction {
    QString caption;
    QString name;  // appended to the section's name
};

struct MembersSectionView {
    QPointer<QWidget> root;
    QPointer<InputField> search;
    QPointer<Button> clearFilters, exportButton, assignButton;
    std::vector<QPointer<Button>> actions;  // one per SectionAction, in their order
    QPointer<Button> addButton, importButton;  // where the section adds members by hand or from a file
    QPointer<QWidget> selectAll;  // holds the marks "Full" and "Mixed"
    QPointer<Button> selectAllButton;
    std::vector<MemberHeaderView> headers;  // one per column
    QPointer<Button> columnsButton;         // the column chooser's, where the section has one
    QPointer<Image> columnsArrow;
    QPointer<QWidget> rows;                 // the slots (column mode) or the pooled rows
    QPointer<QWidget> pager;
    QPointer<QWidget> loading, empty;

    // The section's widgets under a tree item; `rows` is left for the caller to fill.
    struct Adding {
        QString add, import;  // the buttons' captions; empty: none
    };
    static Builder::Column Build(MembersSectionView& view, const QString& name, const std::vector<MemberColumn>& columns,
                               bool canAssign, bool canChooseColumns = false,
                               const std::vector<SectionAction>& actions = {}, const Adding& adding = {});
    // A cell of a column's width. The header's cells and the rows' cells are sized alike, so
    // each header cell sits over its column whatever room the table gets.
    template <class ItemT>
    static ItemT& Sized(ItemT& item, const MemberColumn& column)
    {
        if (column.width > 0) {
            item.FixedWidth(column.width);
        } else {
            item.Stretch(1);
            if (column.minWidth > 0) item.With([min = column.minWidth](QWidget* w) { w->setMinimumWidth(min); });
        }
        return item;
    }
};
