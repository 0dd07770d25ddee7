#pragma once
// One column of a member table drawn in column mode: it owns one cell per row slot of the
// page (as many as the table's ItemsPerPage) and fills or clears the cell of a slot when the
// table draws that row. The subclasses hold the slots; the screen registers them when it
// builds the rows.
#include "engine/core/Behaviour.h"
#include "ui/theme/TablePalette.h"

#include <QColor>

class TableColumn : public Behaviour {
    Q_OBJECT
public:
    // Text of a row whose member is active, and of an inactive member, an invitation or an
    // empty activity cell.
    QColor _activeColor = TablePalette::ActiveText();
    QColor _inactiveColor = TablePalette::InactiveText();

    virtual void Clear(int index) = 0;
    virtual int SlotCount() const = 0;

protected:
    bool HasSlot(int index) const { return index >= 0 && index < SlotCount(); }
};
