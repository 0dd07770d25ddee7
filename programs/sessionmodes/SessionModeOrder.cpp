/*
 * Filters and sorts the modes of one list by way of index vectors. Reset keeps the modes that
 * qualify, Order sorts their positions and caches the result, and Select walks that order and
 * picks the titles that match. Cached orders are positions in _entries, so the two must be cleared
 * together.
 */
#include "programs/sessionmodes/SessionModeOrder.h"

#include "core/Extensions.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace ProgramManager {

void SessionModeOrder::Reset(const SharedRecords<GetOrgProgramsResponseVXe>& modes, bool isDefault)
{
    _entries.clear();
    _sorted = {};
    const QCollator collator;  // the culture's default string order
    for (const VXePtr& mode : modes) {
        if (!mode || mode->bDeleted == QLatin1String("1") || mode->IsHiddenInBuilder || mode->IsDefault != isDefault)
            continue;
        _entries.push_back(
            {mode, mode->sTitle.toLower(), Extensions::ToDateTimeAPI(mode->CreatedOn, true), collator.sortKey(mode->sTitle)});
    }
    _catalogueOrder.resize(_entries.size());
    std::iota(_catalogueOrder.begin(), _catalogueOrder.end(), 0);
}

const std::vector<int>& SessionModeOrder::Order(int sort)
{
    // This check also guards the array access below. The reference returned here or from the cache
    // holds until the next Reset.
    if (sort < NewestFirst || sort > TitleDescending) return _catalogueOrder;
    std::optional<std::vector<int>>& cached = _sorted[std::size_t(sort)];
    if (cached) return *cached;
    std::vector<int> order = _catalogueOrder;
    const auto at = [this](int i) -> const Entry& { return _entries[std::size_t(i)]; };
    switch (sort) {
    case NewestFirst:
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(a).created > at(b).created; });
        break;
    case OldestFirst:
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(a).created < at(b).created; });
        break;
    case TitleAscending:
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return at(a).titleKey.compare(at(b).titleKey) < 0; });
        break;
    case TitleDescending:
        // Swapping the operands, instead of reversing the ascending order, keeps modes with equal
        // titles in catalogue order.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return at(b).titleKey.compare(at(a).titleKey) < 0; });
        break;
    }
    cached = std::move(order);
    return *cached;
}

std::vector<VXePtr> SessionModeOrder::Select(int sort, const QString& search)
{
    // The search text is not trimmed, so a blank in it has to occur in the title too.
    const QString needle = search.toLower();
    std::vector<VXePtr> shown;
    shown.reserve(_entries.size());
    for (int i : Order(sort)) {
        const Entry& entry = _entries[std::size_t(i)];
        if (needle.isEmpty() || entry.lowerTitle.contains(needle)) shown.push_back(entry.mode);
    }
    return shown;
}

}  // namespace ProgramManager
