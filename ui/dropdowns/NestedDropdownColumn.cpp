/*
 * Fills categories with entries built from their templates, sizes the columns and records which
 * entry is selected. AddItemToCategory ties each new entry to this column, and the entry later
 * reports its clicks through SetSelectedButton. Entries are held by weak pointers, so one
 * destroyed elsewhere leaves a null that the counting and clearing code passes over. Adding or
 * clearing entries does not resize the columns; RecalculateSize has to be called afterwards.
 */
#include "ui/dropdowns/NestedDropdownColumn.h"

#include "engine/core/EngineObject.h"
#include "ui/dropdowns/NestedDropdownButton.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <QBoxLayout>
#include <QDebug>
#include <algorithm>

bool NestedDropdownColumn::ValidCategory(int category) const
{
    // Negative numbers are as wrong as numbers past the last category.
    if (category >= 0 && category < int(columnContentList.size()) && columnContentList[category].content) return true;
    qCritical().noquote() << "Invalid category ID for NestedDropdown";
    return false;
}

void NestedDropdownColumn::AddItemToCategory(int category, const QString& text, std::function<void()> onClick)
{
    if (!ValidCategory(category) || !columnContentList[category].entryTemplate) return;
    // Grows to cover all categories at once; the check above guarantees that category is within
    // that size.
    if (int(_entries.size()) <= category) _entries.resize(columnContentList.size());
    auto& entries = _entries[category];
    // Destroyed entries go first, because the duplicate search below dereferences each remaining
    // one. A duplicate text returns early, so the existing entry keeps its callback and the new
    // one is dropped.
    std::erase_if(entries, [](const QPointer<QWidget>& e) { return e.isNull(); });
    // One entry per text within a category.
    for (const auto& e : entries)
        if (auto* label = e->findChild<Label*>(); label && label->Text() == text) return;

    QWidget* content = columnContentList[category].content;
    QWidget* entry = columnContentList[category].entryTemplate(content);
    if (!entry) return;
    if (entry->parentWidget() != content) Engine::SetParent(entry, content);
    if (auto* box = qobject_cast<QBoxLayout*>(content->layout())) box->addWidget(entry);
    auto* button = Engine::GetComponent<NestedDropdownButton>(entry);
    if (!button) button = Engine::AddComponent<NestedDropdownButton>(entry);
    button->columnComponent = this;
    if (auto* label = entry->findChild<Label*>()) label->SetText(text);
    Engine::SetActive(entry, true);
    // Leaves the given callback as the only listener, even if the template attached its own.
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener(std::move(onClick));
    entries.push_back(entry);
}

void NestedDropdownColumn::ClearCategory(int category)
{
    if (!ValidCategory(category)) return;
    if (category >= int(_entries.size())) return;
    for (auto& e : _entries[category]) {
        if (!e) continue;
        Engine::SetActive(e, false);
        Engine::Destroy(e);
    }
    // Emptying the list makes the count zero at once and lets the same texts be added again.
    _entries[category].clear();
}

int NestedDropdownColumn::EntryCount(int category) const
{
    if (category < 0 || category >= int(_entries.size())) return 0;
    return int(std::count_if(_entries[category].begin(), _entries[category].end(),
                             [](const QPointer<QWidget>& e) { return !e.isNull(); }));
}

NestedDropdownButton* NestedDropdownColumn::Entry(int category, int index) const
{
    if (category < 0 || category >= int(_entries.size()) || index < 0 || index >= int(_entries[category].size()))
        return nullptr;
    return Engine::GetComponent<NestedDropdownButton>(_entries[category][index]);
}

int NestedDropdownColumn::TemplateHeight() const
{
    if (columnContentList.empty() || !columnContentList[0].entryTemplate) return 0;
    // The template is measured on an entry built under a throw-away parent, so each call builds
    // and discards one.
    auto* probe = new QWidget;
    const int h = PanelPlacement::RowHeight(columnContentList[0].entryTemplate(probe));
    delete probe;
    return h;
}

void NestedDropdownColumn::RecalculateSize()
{
    int n = 0;
    // The fullest category sets the height for all columns, up to MaxRowsShown. One extra row is
    // added: with 3 entries of height 40 and no capping, 8 + 40 * 4 gives 168.
    for (int c = 0; c < int(columnContentList.size()); ++c) n = std::max(n, EntryCount(c));
    n = std::min(n, MaxRowsShown);
    const int height = 8 + TemplateHeight() * (n + 1);
    for (const auto& column : columnList)
        if (column) column->setFixedHeight(height);
}

void NestedDropdownColumn::SetSelectedButton(NestedDropdownButton* button)
{
    SelectedButton = button;
    if (LabelSelected) LabelSelected->SetText(button ? button->GetText() : QStringLiteral("SELECT TO HIGHLIGHT"));
    // Switched off for a null button too, so clearing the selection has the same effect on the
    // toggle as making one.
    if (OpenToggle) OpenToggle->SetIsOn(false);
}
