#pragma once
// What a numbered list of action rows shows: the items (all, or those of a filter), each with
// its number and the position its buttons report, and the trailing empty row's number. The
// list's rows show this plan; positions are those of the shown list, not of all items.
#include <QString>

#include <functional>
#include <vector>

struct ActionButtonItem {
    QString Instance;
    QString Text;
    QString Description;
};

struct ActionButtonRow {
    ActionButtonItem item;
    int index = 0;   // what the row's buttons report
    QString number;  // prefix + (index + 1)
    bool showDescription = false;
};

struct ActionButtonPlan {
    std::vector<ActionButtonRow> rows;
    QString emptyRowNumber;  // prefix + (rows + 1)
    bool showEmptyRow = false;
};

class ActionButtonRows {
public:
    void SetItems(std::vector<ActionButtonItem> items) { _items = std::move(items); }
    void SetNumbering(QString numberPrefix, bool hasEmptyRow, bool hideEmptyRow);
    void AddItem(ActionButtonItem item) { _items.push_back(std::move(item)); }
    void RemoveItem(int index);
    const std::vector<ActionButtonItem>& Items() const { return _items; }

    ActionButtonPlan All() const { return Plan(_items); }
    // Items whose lower-cased text holds the lower-cased search; Items stay as they are.
    ActionButtonPlan Filter(const QString& search) const;
    ActionButtonPlan FilterBy(const std::function<bool(const ActionButtonItem&)>& keep) const;
    ActionButtonPlan Plan(const std::vector<ActionButtonItem>& shown) const;

private:
    std::vector<ActionButtonItem> _items;
    QString _prefix;
    bool _hasEmptyRow = false;
    bool _hideEmptyRow = false;
};
