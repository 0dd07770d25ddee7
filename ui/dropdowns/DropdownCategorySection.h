#pragma once
// A collapsible heading of the category dropdown with the rows of its category. Opening one
// section closes the open one; an open section's rows show up to the dropdown's
// SectionExpandHeight and scroll beyond it. Only the rows in sight of the scroll view around
// the rows (and a few beyond) exist; they are reused as it scrolls, so a section of
// thousands of records costs a handful of rows.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/ListWindow.h"
#include "ui/dropdowns/DropdownCategorySectionItem.h"
#include "ui/dropdowns/DropdownSelectItem.h"

#include <QPointer>
#include <memory>
#include <vector>

class DropdownCategory;
class QLayout;

class DropdownCategorySection : public Behaviour {
public:
    ~DropdownCategorySection() override;

    QString Category;
    QPointer<Label> _title;
    QPointer<Button> _toggleButton;
    QPointer<Image> _arrow;
    QPointer<QWidget> _content;               // the rows' container
    ListContainer::RowFactory _rowTemplate;   // one row
    QPointer<QLayout> _layoutGroup;           // the section's own layout (heading, rows)
    QPointer<QWidget> _contentLayoutElement;  // its height opens and closes the rows
    float _resizeDuration = 0.1f;
    QPointer<DropdownCategory> Parent;
    bool IsExpanded = false;
    std::vector<DropdownSelectItem> Items;
    // The row showing the chosen record while that row is in sight, else none.
    QPointer<DropdownCategorySectionItem> SelectedItem;

    void Bind(DropdownCategory* parent);  // once: the heading button and the closed height
    void Rebuild();
    void ToggleSection();
    void Expand();
    void Collapse();
    // Chooses the first record with that index; false when there is none.
    bool ClickFirst(int listIndex);
    void ClearCheckmarks();
    void SetChecked(int position);  // the record at that position of Items carries the mark
    int CheckedPosition() const { return _checked; }
    void SetLayoutOrder(bool isContentDown);

    // The rows that exist, in the order of their records (all of them without a scroll view).
    std::vector<DropdownCategorySectionItem*> Rows() const;
    float RowsHeight() const;  // the rows' container's full height

private:
    void Resize(float target);
    void EnsureWindow();
    bool ShowRecord(int slot, int position);
    std::unique_ptr<ListContainer> _pool;
    QPointer<ListWindow> _window;
    int _checked = -1;
    bool _bound = false;
};
