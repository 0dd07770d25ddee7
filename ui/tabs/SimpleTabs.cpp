/*
 * Fills a strip with one tab per item and reports clicks through a callback. SetTabs sets each
 * tab's caption and listener, and ClickTab moves the selection, repaints both tabs and then calls
 * back. The callback may destroy the strip, so ClickTab's result must be checked before touching
 * members again.
 */
#include "ui/tabs/SimpleTabs.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutUtility.h"

void SimpleTabs::Start()
{
    if (auto* strip = qobject_cast<QWidget*>(Host())) LayoutUtility::ForceRebuildLayoutImmediate(strip);
}

void SimpleTabs::SetTabs(const std::vector<Item>& items, std::function<void(const Item&)> callback)
{
    auto* strip = qobject_cast<QWidget*>(Host());
    if (!strip || !Template) return;
    onClickTab = std::move(callback);
    if (!_tabs) _tabs = std::make_unique<ListContainer>(strip, Template);
    _tabs->Trim(int(items.size()));
    for (int i = 0; i < int(items.size()); ++i) {
        QWidget* tab = _tabs->Row(i);
        if (!tab) return;
        // A copy, because the listener below outlives the caller's list.
        const Item item = items[i];
        if (auto* label = tab->findChild<Label*>()) label->SetText(item.Title);
        // The tab may be a button itself or just contain one.
        auto* button = qobject_cast<Button*>(tab) ? qobject_cast<Button*>(tab) : tab->findChild<Button*>();
        if (button) {
            // A tab kept from an earlier fill still has a listener holding its old item.
            button->onClick.RemoveAllListeners();
            QPointer<QWidget> weak(tab);
            button->onClick.AddListener(this, [this, weak, item] {
                if (weak) ClickTab(weak, item);
            });
        }
        // Choosing the first tab runs the caller's callback, which may destroy the strip.
        if (i == 0 && !selectedTab && !ClickTab(tab, item)) return;
        Engine::SetActive(tab, true);
    }
    LayoutUtility::ForceRebuildLayoutImmediate(strip);
}

void SimpleTabs::Paint(QWidget* tab, bool selected)
{
    if (!tab) return;
    if (auto* label = tab->findChild<Label*>()) label->SetColor(selected ? TextColorSelected : TextColorUnselected);
    if (auto* background = tab->findChild<QWidget*>(QStringLiteral("BackgroundUnselected")))
        Engine::SetActive(background, !selected);
}

bool SimpleTabs::ClickTab(QWidget* tab, const Item& item)
{
    if (selectedTab) Paint(selectedTab, false);
    // The selection is a widget, not an item: while that widget lives, a refill doesn't choose the
    // first tab again. It is set before the callback, after which the strip may be gone.
    selectedTab = tab;
    Paint(tab, true);
    return onClickTab(item);
}
