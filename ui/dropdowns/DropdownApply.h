#pragma once
// A drop-down panel of texts, one toggle row each, for single or multiple choice, that does
// not act on each click: the screen reads the choice when the panel's Apply button is pressed
// (OnValueChange). A click outside closes the panel. Sits on the panel, which has its own canvas.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class DropdownApply : public Behaviour {
public:
    QPointer<Image> FilterArrow;
    QPointer<QWidget> Content;               // the rows' container
    ListContainer::RowFactory ItemTemplate;  // one row: a text label and a toggle
    Event<> OnValueChange;
    bool Multiple = false;
    bool DefaultValue = false;  // with Multiple, every row starts switched on

    QStringList SelectedFilters;
    std::optional<QString> SelectedFilter;
    int SelectedIndex = -1;
    std::optional<QStringList> ListItems;
    std::function<void(::Toggle*, bool)> ToggleClicked;

    void FillItems(const QStringList& items, const std::optional<QString>& selectedValue = std::nullopt,
                   const std::function<void()>& selectionChangeCallback = {});
    void Toggle(bool open);
    void Apply() { OnValueChange.Invoke(); }
    void UnselectItems();

    bool IsOpen() const;
    Blocker* BlockerObject() const { return blocker; }
    QWidget* Row(int index) const;  // row i of the last fills, or nullptr

private:
    void SelectionChange(int index, ::Toggle* toggle, bool isOn, const QString& text);
    QWidget* Panel() const;
    QPointer<Blocker> blocker;
    QPointer<::Toggle> currentToggle;
    std::unique_ptr<ListContainer> _rows;
};
