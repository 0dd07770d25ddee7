#pragma once
// Ordering keys shared by the designer's lists: the creation instant of a service date text,
// and a stable sort that computes each record's key once.
#include <QString>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

// The instant (ms since the epoch) a service date text names, as its local time would give
// it; an unreadable date, and the minimum date, sort as the earliest. Only the instant
// matters for ordering, so the costly conversion to local time is left to the shown text.
qint64 CreationKey(const QString& text);

// Sorts `records` by one key per record, computed once; equal keys keep their order.
template <class Record, class Key, class Less>
void StableSortByKey(std::vector<std::shared_ptr<Record>>& records, Key key, Less less)
{
    using K = decltype(key(*records.front()));
    std::vector<K> keys;
    keys.reserve(records.size());
    for (const auto& record : records) keys.push_back(key(*record));
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    std::vector<std::shared_ptr<Record>> sorted;
    sorted.reserve(records.size());
    for (std::size_t at : order) sorted.push_back(std::move(records[at]));
    records = std::move(sorted);
}
