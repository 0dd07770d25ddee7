/*
 * Keeps one on/off flag per item beside the free text. SetItems sizes the flags to the items, so
 * both can be indexed by the same position. Clicks, typed text and the fallback of SelectItem go
 * through SetOn, which applies the group's rules.
 */
#include "programs/widgets/CheckboxesSelection.h"

void CheckboxesSelection::SetItems(std::vector<CheckboxItem> items, const QString& selectedInstance)
{
    _items = std::move(items);
    _on.assign(_items.size(), false);
    _hasOtherField = false;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].HasInputField) _hasOtherField = true;
        // In a group that forbids empty, items A, B, C with B selected give on, on, off here; the
        // loop below then turns A off.
        _on[i] = _items[i].Instance == selectedInstance || (i == 0 && _hasGroup && _forbidsEmpty);
    }
    // A matching item wins over the first one that the group would keep on.
    for (std::size_t i = 1; i < _items.size(); ++i)
        if (_on[i] && _hasGroup) _on[0] = _items[0].Instance == selectedInstance;
}

void CheckboxesSelection::SelectFirstItem()
{
    _otherText.clear();
    if (_items.empty()) return;
    _on.assign(_items.size(), false);
    _on[0] = true;
}

void CheckboxesSelection::SelectItem(const QString& instance)
{
    bool matched = false;
    if (!instance.trimmed().isEmpty())
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _on[i] = _items[i].Instance == instance;
            matched = matched || _on[i];
        }
    _otherText.clear();
    if (matched || _items.empty()) return;
    SetOn(_items.size() - 1, true);
    // An unknown instance "X" turns the last item on and becomes the free text; a blank one leaves
    // the text empty.
    if (_hasOtherField && !instance.trimmed().isEmpty()) _otherText = instance;
}

void CheckboxesSelection::SetOn(std::size_t index, bool on)
{
    if (index >= _on.size()) return;
    if (!on && _hasGroup && _forbidsEmpty && _on[index]) {
        bool other = false;
        for (std::size_t i = 0; i < _on.size(); ++i) other = other || (i != index && _on[i]);
        if (!other) return;  // the group keeps one on
    }
    if (on && _hasGroup)
        for (std::size_t i = 0; i < _on.size(); ++i) _on[i] = false;
    _on[index] = on;
}

std::vector<CheckboxItem> CheckboxesSelection::GetSelectedItems() const
{
    std::vector<CheckboxItem> out;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_on[i]) out.push_back(_items[i]);
    return out;
}

void CheckboxesSelection::TypeOtherText(QString text)
{
    _otherText = std::move(text);
    // Blank text is stored but changes no toggle, so clearing the field leaves its item on.
    if (_otherText.trimmed().isEmpty()) return;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].HasInputField && !_on[i]) {
            SetOn(i, true);
            return;
        }
}
