#include "ui/dropdowns/DropdownApply.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"
#include "ui/dropdowns/PanelBlocker.h"

QWidget* DropdownApply::Panel() const { return qobject_cast<QWidget*>(Host()); }

bool DropdownApply::IsOpen() const { return Panel() && Engine::ActiveSelf(Panel()); }

QWidget* DropdownApply::Row(int index) const { return _rows ? _rows->At(index) : nullptr; }

void DropdownApply::FillItems(const QStringList& items, const std::optional<QString>& selectedValue,
                              const std::function<void()>& selectionChangeCallback)
{
    SelectedFilter.reset();
    ListItems = items;
    SelectedFilters.clear();
    if (currentToggle) {
        currentToggle->SetIsOn(false);  // its listener from the last fill reports it
        currentToggle = nullptr;
    }
    if (!Content || !ItemTemplate) return;
    if (!_rows) _rows = std::make_unique<ListContainer>(Content, ItemTemplate);
    _rows->Trim(int(items.size()));

    // Kept: setting a row raises the owner's callbacks below, which may destroy this dropdown.
    QPointer<DropdownApply> self(this);
    for (int i = 0; i < int(items.size()); ++i) {
        QWidget* row = _rows->Row(i);
        if (!row) return;
        const QString text = items[i];
        if (auto* label = row->findChild<Label*>()) label->SetText(text);
        auto* toggle = row->findChild<::Toggle*>();
        if (!toggle) continue;
        toggle->SetIsOn(false);  // listeners of the last fill still hear this
        toggle->onValueChanged.RemoveAllListeners();
        QPointer<::Toggle> weak(toggle);
        // Two listeners: the second is skipped when the first one's callback destroyed this.
        toggle->onValueChanged.AddListener(this, [this, weak, i, text, selectionChangeCallback](bool isOn) {
            if (!weak) return;
            SelectionChange(i, weak, isOn, text);
            if (selectionChangeCallback) selectionChangeCallback();
        });
        toggle->onValueChanged.AddListener(this, [this, weak](bool) {
            if (weak && ToggleClicked) ToggleClicked(weak, weak->IsOn());
        });
        if (!self) return;
        if (selectedValue && *selectedValue == text) {
            toggle->SetIsOn(true);
            SelectedFilter = selectedValue;
            currentToggle = toggle;
        } else if (Multiple || !DefaultValue) {
            toggle->SetIsOn(DefaultValue);
        }
        if (!self) return;
        Engine::SetActive(row, true);
    }
    if (Multiple) SelectedFilters = DefaultValue ? items : QStringList{};
}

void DropdownApply::SelectionChange(int index, ::Toggle* toggle, bool isOn, const QString& text)
{
    if (Multiple) {
        if (isOn && !SelectedFilters.contains(text)) SelectedFilters.append(text);
        if (!isOn) SelectedFilters.removeAll(text);
        return;
    }
    if (toggle == currentToggle) {
        SelectedIndex = isOn ? index : -1;
        return;
    }
    SelectedFilter = text;
    if (currentToggle) {
        // Kept: its own listener reports the row going off first, and the callbacks may destroy this.
        QPointer<DropdownApply> self(this);
        currentToggle->SetIsOn(false);
        if (!self) return;
    }
    SelectedIndex = index;
    currentToggle = toggle;
}

void DropdownApply::Toggle(bool open)
{
    QWidget* panel = Panel();
    if (!panel) return;
    Engine::SetActive(panel, open);
    // The arrow shows the open state (turning at every call would drift on a repeated close).
    if (FilterArrow) FilterArrow->SetRotation(open ? 180 : 0);
    if (open && !blocker) {
        blocker = PanelBlocker::Create(panel, this, [this] { Toggle(false); });
    }
    if (blocker) Engine::SetActive(blocker, open);
}

void DropdownApply::UnselectItems()
{
    if (Multiple) {
        SelectedFilters.clear();
        return;
    }
    if (currentToggle) currentToggle->SetIsOn(false);  // its listener reports it
    currentToggle = nullptr;
    SelectedIndex = -1;
}
