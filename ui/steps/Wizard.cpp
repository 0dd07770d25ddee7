/*
 * Switches pages by turning the old tab off and the new one on, each through Show, which sets
 * page, title and circle together.
 */
#include "ui/steps/Wizard.h"

#include "engine/core/EngineObject.h"

namespace {
// Gives null outside the list, so the three lists may differ in length.
template <class T>
T* At(const std::vector<QPointer<T>>& list, int i)
{
    return i >= 0 && i < int(list.size()) ? list[std::size_t(i)].data() : nullptr;
}
}

void Wizard::Start()
{
    // Pages are hidden first because SelectTab turns off only the previously selected one.
    for (const auto& tab : Tabs)
        if (tab) Engine::SetActive(tab, false);
    SelectTab(0);
}

void Wizard::Show(int tab, bool selected)
{
    if (QWidget* page = At(Tabs, tab)) Engine::SetActive(page, selected);
    if (Label* title = At(Titles, tab)) title->SetColor(selected ? SelectedColor : UnselectedColor);
    if (Image* circle = At(Circles, tab)) {
        circle->SetColor(selected ? SelectedColor : UnselectedColor);
        const QList<QWidget*> marks = circle->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!marks.isEmpty()) Engine::SetActive(marks.first(), selected);
    }
}

void Wizard::SelectTab(int tab)
{
    if (tab != SelectedTab) Show(SelectedTab, false);
    SelectedTab = tab;
    Show(tab, true);
}
