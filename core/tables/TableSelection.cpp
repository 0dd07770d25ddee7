/*
 * Keeps the items, their ids and a hash from id to position in step, so a position found in the
 * hash is valid in both lists. Which rows are named changes through Add, Remove and Clear, and
 * each of them updates all three. Assigning a plain list goes through Add, so nulls and repeated
 * ids drop out.
 */
#include "core/tables/TableSelection.h"

#include "core/tables/Table.h"

TableSelection& TableSelection::operator=(std::vector<Item> items)
{
    Clear();
    for (Item& item : items) Add(std::move(item));
    return *this;
}

void TableSelection::Add(Item item)
{
    if (!item || _index.contains(item->ID)) return;
    // The size before the push is the position the item is about to get. The id is read here and
    // below before the move empties `item`.
    _index.insert(item->ID, qsizetype(_items.size()));
    _ids << item->ID;
    _items.push_back(std::move(item));
}

bool TableSelection::Replace(const Item& item)
{
    if (!item) return false;
    const auto found = _index.constFind(item->ID);
    if (found == _index.constEnd()) return false;
    _items[std::size_t(*found)] = item;
    return true;
}

bool TableSelection::Remove(const QString& id)
{
    const auto found = _index.constFind(id);
    if (found == _index.constEnd()) return false;
    // The position is copied out because erasing the hash entry invalidates `found`.
    const qsizetype at = *found;
    _index.erase(found);
    // `id` may belong to the item removed here, as erase passes it that way, so it must not be
    // read after this line.
    _items.erase(_items.begin() + at);
    _ids.removeAt(at);
    // Unticking is one row at a time, so renumbering the rows after it is cheap enough.
    for (qsizetype i = at; i < _ids.size(); ++i) _index[_ids[i]] = i;
    return true;
}

void TableSelection::Clear()
{
    _items.clear();
    _ids.clear();
    _index.clear();
}

void TableSelection::erase(std::vector<Item>::const_iterator at)
{
    if (at != _items.end() && *at) Remove((*at)->ID);
}
