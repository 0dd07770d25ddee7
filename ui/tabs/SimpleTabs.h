#pragma once
// A strip of text tabs built at run time from a list of items. Each tab has a label, a button
// and a child "BackgroundUnselected"; the first tab is chosen at the first fill, and the
// chosen tab stays chosen across later fills.
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/widgets/ListContainer.h"
#include "ui/tabs/SimpleTabItem.h"
#include "ui/theme/PickerColors.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class SimpleTabs : public Behaviour {
public:
    using Item = SimpleTabItem;

    ListContainer::RowFactory Template;  // one tab
    QColor TextColorSelected = PickerColors::SimpleTabSelected();
    QColor TextColorUnselected = PickerColors::SimpleTabUnselected();

    void SetTabs(const std::vector<Item>& items, std::function<void(const Item&)> onClickTab);
    // False when the caller's callback destroyed the strip.
    bool ClickTab(QWidget* tab, const Item& item);

    QWidget* SelectedTab() const { return selectedTab; }
    QWidget* Tab(int index) const { return _tabs ? _tabs->At(index) : nullptr; }

protected:
    void Start() override;

private:
    void Paint(QWidget* tab, bool selected);
    QPointer<QWidget> selectedTab;
    Callback<const Item&> onClickTab;
    std::unique_ptr<ListContainer> _tabs;
};
