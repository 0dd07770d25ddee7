#pragma once
// A menu of labelled actions attached to a button: one entry per item, a click closes the
// menu and runs the item's action; Escape closes it as a click outside does. It opens below its button in the upper half of the screen
// and above it in the lower half, and grows with its entries up to _maxHeight (then scrolls).
// Sits on the menu panel, which has its own canvas.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DropdownActionItem : public Behaviour {
public:
    QPointer<Button> _button;
    QPointer<Label> _text;
    // Finds the entry's button and label when they were not set.
    void Init(const QString& text, std::function<void()> onClick);
};

class DropdownAction : public Behaviour {
public:
    QPointer<Button> _button;  // opens the menu
    QPointer<Image> _arrow;
    QPointer<QWidget> _container;              // the entries' container
    ListContainer::RowFactory _entryTemplate;  // one entry (a button with a label)
    QPointer<QWidget> _rectTransform;          // the panel whose height follows the entries
    int _maxHeight = 300;
    float _templateHeight = 0;

    // Items in the caller's order (an ordered dictionary from label to value).
    template <class T>
    void Fill(const std::vector<std::pair<QString, T>>& items, std::function<void(T)> onClick);
    void Disable();
    void TogglePanel(bool toggle);
    void SwitchTogglePanel();

    bool IsOpen() const;
    Blocker* BlockerObject() const { return _blocker; }
    QWidget* Entry(int index) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Measures the template once; returns false (menu disabled) when there are no entries.
    bool BeginFill(int count);
    void FillEntry(int index, const QString& label, std::function<void()> action);
    void EndFill(int count);
    QWidget* Panel() const;
    QPointer<Blocker> _blocker;
    std::unique_ptr<ListContainer> _rows;
};

template <class T>
void DropdownAction::Fill(const std::vector<std::pair<QString, T>>& items, std::function<void(T)> onClick)
{
    if (!BeginFill(int(items.size()))) return;
    for (int k = 0; k < int(items.size()); ++k) {
        T value = items[k].second;
        FillEntry(k, items[k].first, [onClick, value] {
            if (onClick) onClick(value);
        });
    }
    EndFill(int(items.size()));
}
