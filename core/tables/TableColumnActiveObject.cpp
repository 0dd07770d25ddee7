/*
 * Shows or hides one widget per row slot; a slot out of range or a destroyed widget is skipped.
 */
#include "core/tables/TableColumnActiveObject.h"

void TableColumnActiveObject::SetProperty(int index)
{
    if (HasSlot(index) && _toggles[std::size_t(index)]) _toggles[std::size_t(index)]->setVisible(true);
}

void TableColumnActiveObject::Clear(int index)
{
    if (HasSlot(index) && _toggles[std::size_t(index)]) _toggles[std::size_t(index)]->setVisible(false);
}
