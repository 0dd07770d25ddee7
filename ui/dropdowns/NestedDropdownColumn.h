#pragma once
// A dropdown with several columns of entries (one per category) in which one entry can be
// highlighted; the toggle that opens it sits on its parent. The caption reads the highlighted
// entry, or "SELECT TO HIGHLIGHT".
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <functional>
#include <vector>

class NestedDropdownButton;

class NestedDropdownColumn : public Behaviour {
public:
    struct Category {
        QPointer<QWidget> content;                // the category's entries' container
        ListContainer::RowFactory entryTemplate;  // one entry, with a label
    };

    QPointer<NestedDropdownButton> SelectedButton;
    QPointer<Label> LabelSelected;
    QPointer<Toggle> OpenToggle;  // on the parent object; off closes the dropdown
    std::vector<Category> columnContentList;
    std::vector<QPointer<QWidget>> columnList;  // the column rectangles to size

    static constexpr int MaxRowsShown = 4;

    void AddItemToCategory(int category, const QString& text, std::function<void()> onClick);
    void ClearCategory(int category);
    void RecalculateSize();
    void SetSelectedButton(NestedDropdownButton* button);

    int EntryCount(int category) const;
    NestedDropdownButton* Entry(int category, int index) const;

private:
    bool ValidCategory(int category) const;
    int TemplateHeight() const;
    std::vector<std::vector<QPointer<QWidget>>> _entries;
};
