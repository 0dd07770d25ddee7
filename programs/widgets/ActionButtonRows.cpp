/*
 * Turns items into a plan of numbered rows. A filter copies the items it keeps and passes them to
 * Plan, which counts them from 1 again. A plan holds copies, so it has to be made anew after the
 * items or the numbering change.
 */
#include "programs/widgets/ActionButtonRows.h"

void ActionButtonRows::SetNumbering(QString numberPrefix, bool hasEmptyRow, bool hideEmptyRow)
{
    _prefix = std::move(numberPrefix);
    _hasEmptyRow = hasEmptyRow;
    _hideEmptyRow = hideEmptyRow;
}

void ActionButtonRows::RemoveItem(int index)
{
    if (index >= 0 && std::size_t(index) < _items.size()) _items.erase(_items.begin() + index);
}

ActionButtonPlan ActionButtonRows::Filter(const QString& search) const
{
    const QString needle = search.toLower();
    return FilterBy([&](const ActionButtonItem& item) { return item.Text.toLower().contains(needle); });
}

ActionButtonPlan ActionButtonRows::FilterBy(const std::function<bool(const ActionButtonItem&)>& keep) const
{
    std::vector<ActionButtonItem> shown;
    // An empty predicate keeps all items; the order stays that of _items.
    for (const ActionButtonItem& item : _items)
        if (!keep || keep(item)) shown.push_back(item);
    return Plan(shown);
}

ActionButtonPlan ActionButtonRows::Plan(const std::vector<ActionButtonItem>& shown) const
{
    ActionButtonPlan plan;
    plan.rows.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int index = int(i);
        // With prefix "P" the second shown item gets index 1 and number "P2". A description of
        // spaces alone is not shown.
        plan.rows.push_back({shown[i], index, _prefix + QString::number(index + 1),
                             !shown[i].Description.trimmed().isEmpty()});
    }
    plan.emptyRowNumber = _prefix + QString::number(int(shown.size()) + 1);
    plan.showEmptyRow = _hasEmptyRow && !_hideEmptyRow;
    return plan;
}
