/*
 * Links each row's pointer events, toggle and highlight through a shared slot index. A press flips
 * the toggle, whose change is reported through SelectItem, while SetToggleOn writes a tick back
 * without reporting it. At most one row is highlighted at a time, tracked in _currentHover.
 * SetProperty has to come before SetToggleOn, which ignores a hidden toggle.
 */
#include "core/tables/TableColumnSelect.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerHandler.h"

// Hover and press notices of one row, handed to its column with the row's slot.
class TableRowPointer : public PointerHandler {
public:
    TableRowPointer(TableColumnSelect* column, int index) : _column(column), _index(index) {}
    void OnPointerEnter(const PointerEventData&) override
    {
        if (_column) _column->Enter(_index);
    }
    void OnPointerExit(const PointerEventData&) override
    {
        if (_column) _column->Exit(_index);
    }
    void OnPointerDown(const PointerEventData& data) override
    {
        if (_column && data.button == Qt::LeftButton) _column->Press(_index);
    }

private:
    QPointer<TableColumnSelect> _column;
    int _index;
};

void TableColumnSelect::AddSlot(RowSelect select, QWidget* row, HoverTransitionImageAlpha* hover)
{
    // Taken before the push, so it equals the position the slot is about to get in both
    // _rowSelects and _hovers, which must grow together.
    const int index = int(_rowSelects.size());
    if (select.Toggle) {
        select.Toggle->onValueChanged.RemoveAllListeners();
        select.Toggle->onValueChanged.AddListener(this, [this, index](bool isOn) {
            if (SelectItem) SelectItem(index, isOn);
        });
    }
    if (hover) hover->SetInteractable(false);  // the row drives it, not the highlight's own widget
    _rowSelects.push_back(std::move(select));
    _hovers.emplace_back(hover);
    if (row) Engine::AddComponent<TableRowPointer>(row, this, index);
}

void TableColumnSelect::Enter(int index)
{
    HoverTransitionImageAlpha* hover = HasSlot(index) ? _hovers[std::size_t(index)].data() : nullptr;
    // Entering a row fades out the previous one itself, so the order of enter and exit does not
    // matter: if row 3 is entered before row 2 is left, Exit(2) finds row 3 current and does
    // nothing.
    if (!hover || hover == _currentHover) return;
    if (_currentHover) _currentHover->HandleOnPointerExit();
    _currentHover = hover;
    hover->HandleOnPointerEnter();
}

void TableColumnSelect::Exit(int index)
{
    if (!HasSlot(index) || !_currentHover || _currentHover != _hovers[std::size_t(index)]) return;
    _currentHover->HandleOnPointerExit();
    _currentHover = nullptr;
}

void TableColumnSelect::Press(int index)
{
    if (!HasSlot(index)) return;
    ::Toggle* toggle = _rowSelects[std::size_t(index)].Toggle;
    // An invitation or a cleared row has its toggle hidden, so pressing it changes nothing.
    if (toggle && !toggle->isHidden() && toggle->isEnabled()) toggle->SetIsOn(!toggle->IsOn());
}

// Shows the tint along with the toggle; SetToggleOn then narrows the tint to ticked rows.
void TableColumnSelect::Show(int index, bool shown)
{
    if (!HasSlot(index)) return;
    const RowSelect& select = _rowSelects[std::size_t(index)];
    if (select.Toggle) select.Toggle->setVisible(shown);
    if (select.SelectImage) select.SelectImage->setVisible(shown);
}

void TableColumnSelect::SetProperty(int index, const OrgUser& data) { Show(index, !data.IsInvite); }

void TableColumnSelect::SetProperty(int index) { Show(index, true); }

void TableColumnSelect::SetToggleOn(int index, bool isOn)
{
    if (!HasSlot(index)) return;
    const RowSelect& select = _rowSelects[std::size_t(index)];
    if (!select.Toggle || select.Toggle->isHidden()) return;
    select.Toggle->SetIsOnWithoutNotify(isOn);
    if (select.SelectImage) select.SelectImage->setVisible(isOn);
}

void TableColumnSelect::Clear(int index) { Show(index, false); }
