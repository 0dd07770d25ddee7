#pragma once
// The column chooser of a member table: one switch per column; applying shows the columns
// whose switch is on and hides the others (only switches shown on screen count).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"

#include <QPointer>

#include <vector>

class Image;
class Table;
class Toggle;

struct TableColumnSwitch {
    QPointer<::Toggle> Toggle;
    QPointer<QWidget> Column;
};

class TableColumnFilter : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Table> Table;
    QPointer<Image> Arrow;
    std::vector<TableColumnSwitch> TableColumns;

    void ApplyFilters();
    // Unlike the filter panel, opening keeps the ticks as they are.
    void ToggleFilterPanel(bool toggle);
    void SwitchToggleFilterPanel();
    void CreateBlocker();
    bool IsOpen() const;
    Blocker* BlockerObject() const { return blocker; }

private:
    QWidget* Panel() const { return qobject_cast<QWidget*>(Host()); }
    QPointer<Blocker> blocker;
};
