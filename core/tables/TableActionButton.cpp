#include "core/tables/TableActionButton.h"

#include "core/tables/Table.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/hover/HoverStyling.h"

void TableActionButton::Start()
{
    QObject* host = Host();
    _hoverStyling = Engine::GetComponent<HoverStyling>(host);
    _button = qobject_cast<Button*>(host);
    if (!_button && host) _button = host->findChild<Button*>();
    _toggle = qobject_cast<Toggle*>(host);
    if (!_toggle && host) _toggle = host->findChild<Toggle*>();
    if (host) _text = host->findChild<Label*>();
    if (table)
        table->OnItemSelectedChange.AddListener(
            this, [this](const std::shared_ptr<TableItem>& item) { TableItemsSelectedChanged(item); });
    RenderText();
}

void TableActionButton::TableItemsSelectedChanged(const std::shared_ptr<TableItem>&)
{
    const bool empty = !table || table->CountSelectedItems() <= 0;
    // Only a change between none and some touches the control, so a control another component
    // switched (the activation button) keeps its state while the count moves.
    if (empty == _previousAnyItemSelected && IsHandleButtonState) {
        if (_hoverStyling) _hoverStyling->SetIsDisabled(empty);
        if (_button) _button->SetInteractable(!empty);
        if (_toggle) {
            if (empty) _toggle->SetIsOn(false);
            _toggle->SetInteractable(!empty);
        }
    }
    _previousAnyItemSelected = !empty;
    RenderText();
}

void TableActionButton::RenderText()
{
    if (!ChangeTextPlural || !table) return;
    const QString& caption = table->CountSelectedItems() < 2 ? TextSingular : TextPlural;
    // A plain push button carries its caption itself.
    if (_text) _text->SetText(caption);
    else if (_button) _button->SetText(caption);
}
