#pragma once
// A collapsible heading of the category dropdown with the rows of its category. Opening one
// section closes the open one; an open section's rows show up to the dropdown's
// SectionExpandHeight and scroll beyond it.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "ui/dropdowns/DropdownCategorySectionItem.h"
#include "ui/dropdowns/DropdownSelectItem.h"

#include <QPointer>
#include <vector>

class DropdownCategory;
class QLayout;

class DropdownCategorySection : public Behaviour {
public:
    QString Category;
    QPointer<Label> _title;
    QPointer<Button> _toggleButton;
    QPointer<Image> _arrow;
    QPointer<QWidget> _content;               // the rows' container (with a layout)
    ListContainer::RowFactory _rowTemplate;   // one row
    QPointer<QLayout> _layoutGroup;           // the section's own layout (heading, rows)
    QPointer<QWidget> _contentLayoutElement;  // its height opens and closes the rows
    float _resizeDuration = 0.1f;
    QPointer<DropdownCategory> Parent;
    bool IsExpanded = false;
    std::vector<DropdownSelectItem> Items;
    QPointer<DropdownCategorySectionItem> SelectedItem;

    void Bind(DropdownCategory* parent);  // once: the heading button and the closed height
    void Rebuild();
    void ToggleSection();
    void Expand();
    void Collapse();
    // Chooses the first row with that index; false when there is none.
    bool ClickFirst(int listIndex);
    void ClearCheckmarks();
    void SetLayoutOrder(bool isContentDown);

    const std::vector<QPointer<DropdownCategorySectionItem>>& Rows() const { return _itemGOs; }
    float RowsHeight() const;  // the rows' container's full height

private:
    void Resize(float target);
    std::vector<QPointer<DropdownCategorySectionItem>> _itemGOs;
    bool _bound = false;
};
