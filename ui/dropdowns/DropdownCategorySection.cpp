#include "ui/dropdowns/DropdownCategorySection.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Tween.h"
#include "ui/dropdowns/DropdownCategory.h"

#include <QBoxLayout>
#include <algorithm>

namespace {
const char* kResize = "section-resize";
}

void DropdownCategorySection::Bind(DropdownCategory* parent)
{
    Parent = parent;
    if (_bound) return;
    _bound = true;
    // Bound by the dropdown, not at wake-up: the panel may stay hidden until it first opens.
    if (_toggleButton) _toggleButton->onClick.AddListener(this, [this] { ToggleSection(); });
    if (_contentLayoutElement && !IsExpanded) _contentLayoutElement->setFixedHeight(0);
}

void DropdownCategorySection::Rebuild()
{
    for (auto& row : _itemGOs) {
        if (!row || !row->Host()) continue;
        auto* w = qobject_cast<QWidget*>(row->Host());
        Engine::SetActive(w, false);
        if (_content && _content->layout()) _content->layout()->removeWidget(w);
        Engine::Destroy(w);
    }
    _itemGOs.clear();
    for (int i = 0; _content && _rowTemplate && i < int(Items.size()); ++i) {
        QWidget* w = _rowTemplate(_content);
        if (!w) break;
        if (w->parentWidget() != _content) Engine::SetParent(w, _content);
        if (auto* box = qobject_cast<QBoxLayout*>(_content->layout())) box->addWidget(w);
        else if (auto* group = qobject_cast<LayoutGroup*>(_content->layout())) group->addWidget(w);
        auto* row = Engine::GetComponent<DropdownCategorySectionItem>(w);
        if (!row) row = Engine::AddComponent<DropdownCategorySectionItem>(w);
        row->FindParts();
        row->ListIndex = Items[i].ListIndex;
        if (row->_title) row->_title->SetText(Items[i].Name);
        if (row->_line) Engine::SetActive(row->_line, i < int(Items.size()) - 1);
        row->SetChecked(false);
        Engine::SetActive(w, true);
        if (row->SelectButton) {
            QPointer<DropdownCategorySectionItem> weak(row);
            row->SelectButton->onClick.AddListener(this, [this, weak] {
                if (weak && Parent) Parent->Choose(weak);
            });
        }
        _itemGOs.emplace_back(row);
    }
    SelectedItem = nullptr;
    if (auto* own = qobject_cast<QWidget*>(Host())) Engine::SetActive(own, !Items.empty());
}

float DropdownCategorySection::RowsHeight() const
{
    if (!_content) return 0;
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
    const float from = float(element->height());
    Tween::Float(
        this, kResize, from, target, _resizeDuration, true,
        [element](float h) {
            if (element) element->setFixedHeight(int(std::lround(h)));
        },
        [element, target] {
            if (element) element->setFixedHeight(int(std::lround(target)));  // exactly the target
        });
}

bool DropdownCategorySection::ClickFirst(int listIndex)
{
    for (auto& row : _itemGOs) {
        if (!row || row->ListIndex != listIndex) continue;
        if (Parent) Parent->Choose(row);
        return true;
    }
    return false;
}

void DropdownCategorySection::ClearCheckmarks()
{
    for (auto& row : _itemGOs)
        if (row) row->SetChecked(false);
    SelectedItem = nullptr;
}

void DropdownCategorySection::SetLayoutOrder(bool isContentDown)
{
    if (auto* group = qobject_cast<LayoutGroup*>(_layoutGroup)) group->SetReverseArrangement(!isContentDown);
    else if (auto* box = qobject_cast<QBoxLayout*>(_layoutGroup))
        box->setDirection(isContentDown ? QBoxLayout::TopToBottom : QBoxLayout::BottomToTop);
}
