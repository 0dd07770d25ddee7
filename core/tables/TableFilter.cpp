/*
 * Keeps three key lists in step with a pooled set of check boxes: the defaults, the applied keys
 * and the working copy that ticks edit. FillFilter sets all three and has to run before clearing
 * has any effect. A tick goes through ToggleFilter into the working copy, ApplyFilters copies that
 * to the applied keys and into the table's Filters, and opening the panel copies the applied keys
 * back. Code sets the boxes without notification, so its own changes do not come back as ticks.
 */
#include "core/tables/TableFilter.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/dropdowns/PanelBlocker.h"
#include "ui/theme/Metrics.h"

#include <algorithm>

QWidget* TableFilter::Panel() const { return qobject_cast<QWidget*>(Host()); }

bool TableFilter::IsOpen() const { return Panel() && Engine::ActiveSelf(Panel()); }

QWidget* TableFilter::Entry(int index) const
{
    // Bounded by the last fill, not by the pool, which may hold more entries from a longer one;
    // nullptr before any entries exist.
    return _entries && index >= 0 && index < EntryCount() ? _entries->At(index) : nullptr;
}

::Toggle* TableFilter::EntryToggle(int index) const
{
    QWidget* entry = Entry(index);
    return entry ? entry->findChild<::Toggle*>() : nullptr;
}

// The list keeps the order that is applied and compared with the defaults, the set answers
// lookups. Both must change together, so edits go through here, Select or Unselect.
void TableFilter::SetSelected(QStringList keys)
{
    selectedFilters = std::move(keys);
    _selectedSet = QSet<QString>(selectedFilters.begin(), selectedFilters.end());
}

void TableFilter::Select(const QString& key)
{
    if (_selectedSet.contains(key)) return;
    _selectedSet.insert(key);
    selectedFilters << key;
}

void TableFilter::Unselect(const QString& key)
{
    if (!_selectedSet.remove(key)) return;
    selectedFilters.removeOne(key);
}

void TableFilter::FillFilter(const FilterContent& filters, const QStringList& defaultContent,
                             const QStringList& selected)
{
    QWidget* panel = Panel();
    if (!applyButton && panel) applyButton = panel->findChild<Button*>();
    appliedFilters = selected;
    SetSelected(selected);
    defaultFilters = defaultContent;
    filledFilters = filters;
    filterAllToggle = nullptr;
    // The key lists are already stored here, so the filter counts as filled and can be cleared
    // even without widgets to show it.
    if (!Content || !ItemTemplate) return;
    if (!_entries) _entries = std::make_unique<ListContainer>(Content, ItemTemplate);

    const bool allApplied = appliedFilters.contains(TableCodes::All);
    QSet<QString> applied(appliedFilters.begin(), appliedFilters.end());
    QSet<QString> defaults(defaultFilters->begin(), defaultFilters->end());
    bool fromAll = false;
    int made = 0;
    // With entries ALL, a, b and both the defaults and the selection given as just ALL, the loop
    // leaves defaults, applied and selected keys all as ALL, a, b. They then match in order too,
    // which the clear link's comparison needs.
    for (const auto& [key, label] : filters) {
        QWidget* entry = _entries->Prepare(made);
        if (!entry) break;
        if (auto* text = entry->findChild<Label*>()) text->SetText(label);
        ::Toggle* toggle = entry->findChild<::Toggle*>();
        const bool on = allApplied || applied.contains(key);
        if (toggle) {
            // Entries are reused, so the listener of an earlier fill, bound to another key, has to
            // go before the box is set and bound again.
            toggle->onValueChanged.RemoveAllListeners();
            toggle->SetIsOnWithoutNotify(on);
            toggle->onValueChanged.AddListener(this, [this, key = key](bool value) { ToggleFilter(key, value, true); });
        }
        if (label == TableCodes::All) {
            filterAllToggle = toggle;
            fromAll = true;
        } else if (on && !_selectedSet.contains(key)) {
            // An applied "ALL" expands to every key.
            Select(key);
            if (!applied.contains(key)) {
                applied.insert(key);
                appliedFilters << key;
            }
        }
        // The defaults are widened only from the "ALL" entry onwards, that entry included; a list
        // without one keeps the defaults it was given.
        if (fromAll && !defaults.contains(key)) {
            defaults.insert(key);
            defaultFilters->append(key);
        }
        _entries->Show(made++);
    }
    _entries->Trim(made);
    UpdateApplyButton();
}

void TableFilter::ToggleFilter(const QString& filter, bool toggle, bool isRecheckToggles)
{
    if (toggle) Select(filter);
    else Unselect(filter);
    // Replaces the single change made above: ticking "ALL" takes over the whole default list,
    // unticking it empties the selection.
    if (filter == TableCodes::All) {
        SetSelected(toggle && defaultFilters ? *defaultFilters : QStringList{});
        if (isRecheckToggles) RechecksToggles();
    } else if (!toggle && filterAllToggle && _selectedSet.contains(TableCodes::All)) {
        // Unticking one value unticks "ALL"; the other ticks stay.
        Unselect(TableCodes::All);
        // From ALL, a, b, unticking a leaves ALL, b and then just b; the recheck takes the tick
        // off the "ALL" box.
        if (isRecheckToggles) RechecksToggles();
    }
    // Ticking every key one by one does not tick "ALL".
    UpdateApplyButton();
}

void TableFilter::RechecksToggles()
{
    // Entry i shows filledFilters[i], so the index links box and key. A notifying setter would
    // re-enter ToggleFilter for each box that changes.
    for (int i = 0; i < EntryCount(); ++i)
        if (::Toggle* toggle = EntryToggle(i)) toggle->SetIsOnWithoutNotify(_selectedSet.contains(filledFilters[std::size_t(i)].first));
    UpdateApplyButton();
}

void TableFilter::UpdateApplyButton()
{
    if (!applyButton) return;
    // An empty list is left out of the request path, just like "ALL", so applying no ticks would
    // list everything; the button stays off instead.
    applyButton->SetInteractable(!selectedFilters.isEmpty() || (filterAllToggle && filterAllToggle->IsOn()));
}

// With fromCode the keys are stored and the table told, but nothing is fetched and the panel stays
// as it is; fetching is then up to the caller.
void TableFilter::ApplyFilters(bool fromCode)
{
    appliedFilters = selectedFilters;
    if (Table) {
        // Filters must be written before the fetch, which builds its path from them; CurrentPage
        // is read only after FiltersChanged has run.
        Table->Filters[FilterName] = selectedFilters;
        Table->FiltersChanged();
        if (!fromCode) Table->FetchItems(Table->CurrentPage, -1, false);
    }
    if (!fromCode) ToggleFilterPanel(false);
    // Same keys in the same order count as the defaults; a panel never filled has none.
    if (Clear) Clear->setVisible(!defaultFilters || appliedFilters != *defaultFilters);
}

void TableFilter::ToggleFilterPanel(bool toggle)
{
    QWidget* panel = Panel();
    if (!panel) return;
    // Ticks left unapplied at the last closing are discarded.
    if (toggle) ResetSelectedFilters();
    // The arrow shows the state: half a turn at each open and close, without drifting on a
    // repeated close.
    if (Arrow) Arrow->SetRotation(toggle ? 180 : 0);
    // Made at the first opening and then only switched on and off with the panel.
    if (toggle && !blocker) CreateBlocker();
    if (blocker) Engine::SetActive(blocker, toggle);
    // Sizing comes before placing, so that the position is worked out for the panel's new size.
    if (toggle) FitToEntries(panel);
    if (toggle && Anchor)
        PanelPlacement::PlaceBeside(panel, Anchor, PanelPlacement::OpensDownward(Anchor), Space::XS);
    Engine::SetActive(panel, toggle);
    if (!toggle) return;
    panel->raise();
    // The keys work at once: the first entry takes the focus.
    if (::Toggle* first = EntryToggle(0)) first->setFocus(Qt::PopupFocusReason);
}

void TableFilter::FitToEntries(QWidget* panel)
{
    // The entries' scroll view shows them all up to the panel's list height, then scrolls.
    for (QWidget* w = Content; w && w != panel; w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<ScrollView*>(w)) {
            // If the limit were 300, entries needing 120 would get 120 and entries needing 500
            // would get 300 and scroll.
            scroll->setFixedHeight(std::min(Content->sizeHint().height(), Sizes::FilterPanelList));
            break;
        }
    }
    panel->adjustSize();
}

void TableFilter::SwitchToggleFilterPanel() { ToggleFilterPanel(!IsOpen()); }

void TableFilter::ResetSelectedFilters()
{
    SetSelected(appliedFilters);
    RechecksToggles();
}

void TableFilter::ClearFilter()
{
    if (!defaultFilters) return;
    SetSelected(*defaultFilters);
    // Passing true keeps this from fetching, so ClearAndFetch sends one request, not two. The
    // boxes are set afterwards from the restored selection.
    ApplyFilters(true);
    RechecksToggles();
}

void TableFilter::ClearAndFetch()
{
    ClearFilter();
    if (Table) Table->FetchItems(Table->CurrentPage, -1, false);
}

void TableFilter::CreateBlocker()
{
    // Closing by the catcher keeps the applied keys; the working copy goes at the next opening.
    blocker = PanelBlocker::Create(Panel(), this, [this] { ToggleFilterPanel(false); });
}
