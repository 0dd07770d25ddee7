#pragma once
// What a grid of toggles has selected, and its one free-text field ("Other"). The grid's rows
// show this state; the rules live here so they hold whatever the rows look like.
#include <QString>

#include <vector>

struct CheckboxItem {
    QString Instance;
    QString Title;
    QString Description;
    bool HasInputField = false;
};

class CheckboxesSelection {
public:
    // forbidsEmpty: the grid's toggle group keeps one toggle on (none without a group).
    explicit CheckboxesSelection(bool hasGroup = false, bool forbidsEmpty = false)
        : _hasGroup(hasGroup), _forbidsEmpty(forbidsEmpty) {}

    // The item with selectedInstance is on; failing that only the first, and only when the
    // group keeps one on.
    void SetItems(std::vector<CheckboxItem> items, const QString& selectedInstance);
    void SelectFirstItem();
    // The item with that Instance; else the last item, with the text put into the free field.
    void SelectItem(const QString& instance);

    void SetOn(std::size_t index, bool on);  // a click on a row's toggle
    bool IsOn(std::size_t index) const { return index < _on.size() && _on[index]; }
    std::vector<CheckboxItem> GetSelectedItems() const;

    bool HasOtherField() const { return _hasOtherField; }
    void SetOtherText(QString text) { _otherText = std::move(text); }
    // Typed into the free field: its text, and its item on once the text holds more than
    // spaces, so what was typed is what the grid answers.
    void TypeOtherText(QString text);
    QString GetOtherFieldValue() const { return _hasOtherField ? _otherText : QString(); }
    const std::vector<CheckboxItem>& Items() const { return _items; }

private:
    bool _hasGroup;
    bool _forbidsEmpty;
    std::vector<CheckboxItem> _items;
    std::vector<bool> _on;
    bool _hasOtherField = false;
    QString _otherText;
};
