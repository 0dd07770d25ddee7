#pragma once
// A strip of tab buttons that only reports which one is selected (no pages of its own), with
// per-tab styling and neighbour-aware shadows and separators. The first tab is selected when
// the strip is created.
#include "engine/core/Behaviour.h"
#include "ui/tabs/TabActionItem.h"
#include "ui/theme/PickerColors.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <vector>

class TabActionManager : public Behaviour {
public:
    std::vector<QPointer<TabActionItem>> Tabs;
    QColor ButtonColorSelect = PickerColors::TabButtonSelected();
    QColor ButtonColorDeselect = PickerColors::TabButtonDeselected();
    QColor TextColorSelect = PickerColors::TabTextSelected();
    QColor TextColorDeselect = PickerColors::TabTextDeselected();
    QColor IconColorSelect = PickerColors::TabTextSelected();
    QColor IconColorDeselect = PickerColors::TabTextDeselected();
    std::function<void()> OnSelectEvent;

    void SetSelectedIndex(int index);
    int GetSelectedIndex() const;
    bool IsTabUnselected(int index) const;
    void DeselectActiveTab();
    void ApplyStylings();

protected:
    void Start() override;
};
