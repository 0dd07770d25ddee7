/*
 * Applies the column switches to the table and opens or closes the panel that holds them, together
 * with a blocker that closes it again.
 */
#include "core/tables/TableColumnFilter.h"

#include "core/tables/Table.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "ui/dropdowns/PanelBlocker.h"

bool TableColumnFilter::IsOpen() const { return Panel() && Engine::ActiveSelf(Panel()); }

void TableColumnFilter::ApplyFilters()
{
    // Visibility is asked relative to the panel, so only hiding inside the panel counts.
    for (const TableColumnSwitch& columnSwitch : TableColumns) {
        // A switch the screen hides leaves its column as it is.
        if (!columnSwitch.Toggle || !columnSwitch.Column || !columnSwitch.Toggle->isVisibleTo(Panel())) continue;
        Engine::SetActive(columnSwitch.Column, columnSwitch.Toggle->IsOn());
    }
    // Told after the loop, so the table sees the final set of columns.
    if (Table) Table->ColumnFiltersChanged();
    ToggleFilterPanel(false);
}

void TableColumnFilter::ToggleFilterPanel(bool toggle)
{
    QWidget* panel = Panel();
    if (!panel) return;
    if (Arrow) Arrow->SetRotation(toggle ? 180 : 0);
    // Created on the first opening and reused afterwards.
    if (toggle && !blocker) CreateBlocker();
    if (blocker) Engine::SetActive(blocker, toggle);
    Engine::SetActive(panel, toggle);
    // Raised last, so the panel lies above the blocker.
    if (toggle) panel->raise();
}

void TableColumnFilter::SwitchToggleFilterPanel() { ToggleFilterPanel(!IsOpen()); }

void TableColumnFilter::CreateBlocker()
{
    blocker = PanelBlocker::Create(Panel(), this, [this] { ToggleFilterPanel(false); });
}
