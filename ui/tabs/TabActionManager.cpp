/*
 * Links tabs to their manager and leaves the selecting to them: Start and SetSelectedIndex call a
 * tab's OnSelect, which calls back DeselectActiveTab and ApplyStylings. The selection lives only
 * in the tabs' IsSelected flags.
 */
#include "ui/tabs/TabActionManager.h"

void TabActionManager::Start()
{
    // Links come before the selection, because OnSelect does nothing without a manager.
    for (int i = 0; i < int(Tabs.size()); ++i) {
        if (!Tabs[i]) continue;
        Tabs[i]->TabActionManager = this;
        Tabs[i]->Index = i;
    }
    if (!Tabs.empty() && Tabs[0]) Tabs[0]->OnSelect();
}

void TabActionManager::SetSelectedIndex(int index)
{
    if (index >= 0 && index < int(Tabs.size()) && Tabs[index]) Tabs[index]->OnSelect();
}

int TabActionManager::GetSelectedIndex() const
{
    for (int i = 0; i < int(Tabs.size()); ++i)
        if (Tabs[i] && Tabs[i]->IsSelected) return i;
    return -1;
}

bool TabActionManager::IsTabUnselected(int index) const
{
    return index >= 0 && index < int(Tabs.size()) && Tabs[index] && !Tabs[index]->IsSelected;
}

void TabActionManager::DeselectActiveTab()
{
    for (auto& tab : Tabs)
        if (tab && tab->IsSelected) {
            tab->OnDeselect();
            // OnDeselect may run an owner's callback that destroys the strip, so the loop must not
            // continue.
            return;
        }
}

void TabActionManager::ApplyStylings()
{
    for (auto& tab : Tabs) {
        if (!tab) continue;
        if (tab->IsSelected) tab->ApplyActiveStyling();
        else tab->ApplyInactiveStyling();
    }
}
