/*
 * Resolves a row's parts and keeps its tick in the checkmark's own active flag, so a row without a
 * checkmark always reads as unchecked.
 */
#include "ui/dropdowns/DropdownCategorySectionItem.h"

#include "engine/core/EngineObject.h"

void DropdownCategorySectionItem::FindParts()
{
    auto* row = qobject_cast<QWidget*>(Host());
    if (!row) return;
    if (!_title) _title = row->findChild<Label*>();
    if (!_line) _line = row->findChild<QWidget*>(QStringLiteral("Line"));
    if (!_checkmark) _checkmark = row->findChild<QWidget*>(QStringLiteral("Checkmark"));
    // The row itself wins when it is a button; otherwise the first button below it is taken.
    if (!SelectButton)
        SelectButton = qobject_cast<Button*>(row) ? qobject_cast<Button*>(row) : row->findChild<Button*>();
}

void DropdownCategorySectionItem::SetChecked(bool checked)
{
    if (_checkmark) Engine::SetActive(_checkmark, checked);
}

bool DropdownCategorySectionItem::IsChecked() const { return _checkmark && Engine::ActiveSelf(_checkmark); }
