/*
 * Shows one page of a list at a time, marks its tab and fires a tour trigger for certain pages.
 * The enum overloads of SwitchPage map to an index and end in the integer one, which hides the old
 * tab, shows the new one and then calls FireTourTrigger. Start sets up pages and marks for
 * CurrentTab without firing a trigger.
 */
#include "ui/tabs/TabSelector.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/LayoutUtility.h"
#include "ui/tabs/TabPagePort.h"

namespace {
// Gives null for an index outside the list or a destroyed widget, so the lists of marks may be
// shorter than the pages.
template <class T>
T* At(const std::vector<QPointer<T>>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[index].data() : nullptr;
}
}

QWidget* TabSelector::Page(int tab) const { return At(TabPages, tab); }

void TabSelector::Start()
{
    for (int i = 0; i < int(TabPages.size()); ++i) {
        if (i == CurrentTab) ShowTab(TabPages[i], i);
        else HideTab(TabPages[i], i);
    }
}

void TabSelector::SwitchPage(int newTab)
{
    if (newTab == CurrentTab) return;
    QWidget* oldPage = Page(CurrentTab);
    QWidget* newPage = Page(newTab);
    HideTab(oldPage, CurrentTab);
    ShowTab(newPage, newTab);
    if (oldPage) Engine::SetActive(oldPage, false);
    // The new page is activated last, so if both tabs list the same widget it ends up shown.
    if (newPage) Engine::SetActive(newPage, true);
    if (RefreshLayoutOnTabChange && newPage) LayoutUtility::ForceRebuildLayoutImmediate(newPage);
    // Updated only after HideTab has used the old index, but before the trigger runs.
    CurrentTab = newTab;
    FireTourTrigger(newPage);
}

void TabSelector::SwitchPage(OrgDashboardPage page)
{
    // These numbers are positions in TabPages, so reordering the pages means changing them here
    // and in the overload below.
    switch (page) {
    case OrgDashboardPage::Organization: return SwitchPage(0);
    case OrgDashboardPage::Stats: return SwitchPage(4);
    case OrgDashboardPage::Questionnaire: return SwitchPage(5);
    default: return SwitchPage(2);
    }
}

void TabSelector::SwitchPage(EnduserDashboardPage page)
{
    SwitchPage(page == EnduserDashboardPage::IndividualStats ? 5 : 1);
}

void TabSelector::FireTourTrigger(const QWidget* page)
{
    if (!page) return;
    const QString name = page->objectName().toLower();
    TabPagePort& port = TabPagePortHolder::Get();
    QString tour;
    TourParameters more;
    // A flag is set only when its trigger is going to fire. A page whose extra condition fails,
    // such as "opentraining" with an initial baseline of 0, is tried again on the next switch to
    // it.
    if (name == "organization" && !_isMyOrganizationPageLoaded) {
        _isMyOrganizationPageLoaded = true;
        tour = QStringLiteral("my organization");
    } else if (name == "opentraining" && !_isOpenTrainingPageLoaded && port.InitialBaseline() != 0) {
        _isOpenTrainingPageLoaded = true;
        tour = QStringLiteral("open training");
    } else if (name == "programs" && !_isProgramsPageLoaded) {
        _isProgramsPageLoaded = true;
        tour = QStringLiteral("program");
        more.emplace_back(QStringLiteral("isAdvanced"), port.IsAdvancedAdmin() ? QStringLiteral("True")
                                                                                : QStringLiteral("False"));
    } else if (name == "individualstats" && !_isIndividualStatsPageLoaded && port.SessionCount() > 0) {
        _isIndividualStatsPageLoaded = true;
        tour = QStringLiteral("individual stats");
    }
    if (tour.isEmpty()) return;
    // The name goes in front of the extras: the programs page sends name "program", then
    // isAdvanced.
    more.insert(more.begin(), {QStringLiteral("name"), tour});
    port.TriggerLoadPage(more);
}

void TabSelector::HideTab(QWidget* tab, int tabID)
{
    if (tab) Engine::SetActive(tab, false);
    // One kind of mark is used per tab: a highlight wins over hover styling, and that over an
    // outline. ShowTab must keep the same order, or a mark set there would not be cleared here.
    if (auto* highlight = At(TabSelectorsHighlights, tabID)) highlight->SetIsHighlighted(false);
    else if (auto* styling = At(TabSelectorHoverStyling, tabID))
        styling->SetForceHoverState(false, SelectedStateOverride);
    else if (auto* outline = At(Outlines, tabID)) outline->RemoveColorOverride();
}

void TabSelector::ShowTab(QWidget* tab, int tabID)
{
    if (tab) Engine::SetActive(tab, true);
    if (auto* highlight = At(TabSelectorsHighlights, tabID)) highlight->SetIsHighlighted(true);
    else if (auto* styling = At(TabSelectorHoverStyling, tabID))
        styling->SetForceHoverState(true, SelectedStateOverride);
    else if (auto* outline = At(Outlines, tabID)) outline->OverrideColor(OutlineSelectedColor);
}
