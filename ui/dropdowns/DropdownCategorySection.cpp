/*
 * A section keeps all its records in Items but shows them through a ListWindow, which asks
 * ShowRecord to fill pooled rows with the records in view. The checked state therefore lives in
 * _checked as a record position, and rows take it over whenever they are filled. Bind comes first
 * and sets the parent; Rebuild must follow every change to Items. Clicks go up to the parent's
 * Choose, which answers with SetChecked, and Expand and Collapse animate the height through Resize
 * while the parent refits its panel.
 */
#include "ui/dropdowns/DropdownCategorySection.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Tween.h"
#include "ui/dropdowns/DropdownCategory.h"

#include <QBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
const char* kResize = "section-resize";
}

// The window refers to *_pool, so it is deleted here, before the members are destroyed. If it has
// already gone, the QPointer is null and nothing happens.
DropdownCategorySection::~DropdownCategorySection() { delete _window.data(); }

void DropdownCategorySection::Bind(DropdownCategory* parent)
{
    Parent = parent;
    // A repeated call may change the parent but must not add the click listener again, or one
    // click would toggle the section twice.
    if (_bound) return;
    _bound = true;
    // Bound by the dropdown, not at wake-up: the panel may stay hidden until it first opens.
    if (_toggleButton) _toggleButton->onClick.AddListener(this, [this] { ToggleSection(); });
    if (_contentLayoutElement && !IsExpanded) _contentLayoutElement->setFixedHeight(0);
}

void DropdownCategorySection::EnsureWindow()
{
    if (_window || !_content || !_rowTemplate) return;
    // The window places the rows; a layout of the container would fight it.
    int spacing = 0;
    if (QLayout* layout = _content->layout()) {
        // Read before the layout is deleted, so the rows keep their gaps. QLayout can report a
        // negative spacing, which becomes 0.
        spacing = std::max(0, layout->spacing());
        delete layout;
    }
    _pool = std::make_unique<ListContainer>(_content, _rowTemplate);
    _window = new ListWindow(_content, *_pool,
                             [this](int slot, int position) { return ShowRecord(slot, position); }, spacing);
}

// The slot is a reusable row widget and the position is a record in Items, so everything that
// depends on the record is set again at each call. Returns false for a position outside Items or
// when no row can be had.
bool DropdownCategorySection::ShowRecord(int slot, int position)
{
    QWidget* w = _pool ? _pool->Prepare(slot) : nullptr;
    if (!w || position < 0 || position >= int(Items.size())) return false;
    auto* row = Engine::GetComponent<DropdownCategorySectionItem>(w);
    if (!row) {
        row = Engine::AddComponent<DropdownCategorySectionItem>(w);
        row->FindParts();
        if (row->SelectButton) {
            QPointer<DropdownCategorySectionItem> weak(row);
            // Added once per row, and reads Position at the click: a row that first showed record
            // 2 and now shows record 9 chooses 9.
            row->SelectButton->onClick.AddListener(this, [this, weak] {
                if (weak && Parent) Parent->Choose(this, weak->Position);
            });
        }
    }
    const DropdownSelectItem& record = Items[std::size_t(position)];
    row->Position = position;
    row->ListIndex = record.ListIndex;
    if (row->_title) row->_title->SetText(record.Name);
    // The line separates neighbours, so the last record has none: with 4 records, positions 0 to 2
    // show it.
    if (row->_line) Engine::SetActive(row->_line, position < int(Items.size()) - 1);
    row->SetChecked(position == _checked);
    if (position == _checked) SelectedItem = row;
    else if (SelectedItem == row) SelectedItem = nullptr;
    _pool->Show(slot);
    return true;
}

void DropdownCategorySection::Rebuild()
{
    EnsureWindow();
    // Reset before SetCount, because rows filled from the new Items would otherwise show the check
    // at the old position, on an unrelated record.
    _checked = -1;
    SelectedItem = nullptr;
    if (_window) _window->SetCount(int(Items.size()));
    if (auto* own = qobject_cast<QWidget*>(Host())) Engine::SetActive(own, !Items.empty());
}

// Covers the records in the window, not all of Items: with First at 10 and 6 shown, it looks at
// positions 10 to 15 and skips those without a slot or a row component.
std::vector<DropdownCategorySectionItem*> DropdownCategorySection::Rows() const
{
    std::vector<DropdownCategorySectionItem*> rows;
    if (!_window || !_pool) return rows;
    for (int i = _window->First(); i < _window->First() + _window->Shown(); ++i) {
        const int slot = _window->SlotOf(i);
        if (auto* row = slot < 0 ? nullptr : Engine::GetComponent<DropdownCategorySectionItem>(_pool->At(slot)))
            rows.push_back(row);
    }
    return rows;
}

float DropdownCategorySection::RowsHeight() const
{
    if (!_content) return 0;
    if (_window) return float(_content->minimumHeight());  // the window sizes it for every record
    if (QLayout* layout = _content->layout()) {
        layout->activate();
        return float(layout->sizeHint().height());
    }
    return float(_content->height());
}

void DropdownCategorySection::ToggleSection()
{
    if (IsExpanded) Collapse();
    else Expand();
}

void DropdownCategorySection::Expand()
{
    if (Parent) Parent->CollapseOtherThan(this);
    IsExpanded = true;
    if (_title && Parent) _title->SetColor(Parent->SectionExpandColor);
    if (_arrow) _arrow->SetRotation(-90);
    // Rows 320 high under a limit of 200 open to 200, and rows 90 high open to 90. Without a
    // parent there is no limit.
    Resize(std::min(RowsHeight(), Parent ? Parent->SectionExpandHeight : RowsHeight()));
}

void DropdownCategorySection::Collapse()
{
    IsExpanded = false;
    if (_title && Parent) _title->SetColor(Parent->SectionCollapseColor);
    if (_arrow) _arrow->SetRotation(90);
    Resize(0);
}

void DropdownCategorySection::Resize(float target)
{
    if (!_contentLayoutElement) return;
    QPointer<QWidget> element = _contentLayoutElement;
    QPointer<DropdownCategory> parent = Parent;
    // Starts at the present height, so a section toggled in mid-movement turns back from where it
    // is.
    const float from = float(element->height());
    Tween::Float(
        this, kResize, from, target, _resizeDuration, true,
        [element, parent](float h) {
            if (element) element->setFixedHeight(int(std::lround(h)));
            if (parent) parent->FitPanel();
        },
        [element, parent, target] {
            if (element) element->setFixedHeight(int(std::lround(target)));  // exactly the target
            if (parent) parent->FitPanel();
        });
}

// If several records share the index, the first one is chosen. True means the record is here,
// which ends SelectItem's search through the sections.
bool DropdownCategorySection::ClickFirst(int listIndex)
{
    for (int i = 0; i < int(Items.size()); ++i) {
        if (Items[std::size_t(i)].ListIndex != listIndex) continue;
        if (Parent) Parent->Choose(this, i);
        return true;
    }
    return false;
}

// Any position outside Items means no check and is stored as -1. Rows in view are updated here; a
// record scrolled in later gets its check from _checked in ShowRecord.
void DropdownCategorySection::SetChecked(int position)
{
    _checked = position >= 0 && position < int(Items.size()) ? position : -1;
    SelectedItem = nullptr;
    for (DropdownCategorySectionItem* row : Rows()) {
        row->SetChecked(row->Position == _checked);
        if (row->Position == _checked) SelectedItem = row;
    }
}

void DropdownCategorySection::ClearCheckmarks() { SetChecked(-1); }

void DropdownCategorySection::SetLayoutOrder(bool isContentDown)
{
    // Handles the two layout kinds that can be reversed; any other layout, or none, is left as it
    // is.
    if (auto* group = qobject_cast<LayoutGroup*>(_layoutGroup)) group->SetReverseArrangement(!isContentDown);
    else if (auto* box = qobject_cast<QBoxLayout*>(_layoutGroup))
        box->setDirection(isContentDown ? QBoxLayout::TopToBottom : QBoxLayout::BottomToTop);
}
