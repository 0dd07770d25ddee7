#pragma once
// The rows a member table's selection names, in the order they were picked, with their ids
// hashed so a row's test costs the same with 5 or 5,000 of them. With select-all these are the
// rows left out. It reads like the list of items it holds.
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

struct TableItem;

class TableSelection {
public:
    using Item = std::shared_ptr<TableItem>;

    TableSelection() = default;
    TableSelection(std::vector<Item> items) { *this = std::move(items); }
    TableSelection& operator=(std::vector<Item> items);

    bool Contains(const QString& id) const { return _index.contains(id); }
    // Adds the item at the end; an id already named is left where it is.
    void Add(Item item);
    // Puts `item` in the place of the row with its id (a fresher record of it); false when
    // none was named.
    bool Replace(const Item& item);
    // Removes the row with that id; false when none was named.
    bool Remove(const QString& id);
    void Clear();

    // The vector-style forms, for code written against the plain list.
    void push_back(Item item) { Add(std::move(item)); }
    void clear() { Clear(); }
    void erase(std::vector<Item>::const_iterator at);

    const std::vector<Item>& Items() const { return _items; }
    const QStringList& Ids() const { return _ids; }  // the same rows' ids, in the same order
    operator const std::vector<Item>&() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const Item& operator[](std::size_t i) const { return _items[i]; }

private:
    std::vector<Item> _items;
    QStringList _ids;
    QHash<QString, qsizetype> _index;  // id -> position
};
