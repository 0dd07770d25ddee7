#pragma once
// Switches between whole pages, one page object per tab, and marks the selected tab's
// selector (a highlight, else a forced hover state, else an outline colour). The first time
// this selector opens certain pages it fires their guided-tour trigger.
#include "engine/core/Behaviour.h"
#include "records/DashboardPages.h"
#include "ui/hover/CustomOutline.h"
#include "ui/hover/HighlightGraphics.h"
#include "ui/hover/HoverStyling.h"
#include "ui/theme/ThemePalette.h"

#include <QColor>
#include <QPointer>
#include <vector>

class TabSelector : public Behaviour {
public:
    int CurrentTab = 0;
    std::vector<QPointer<QWidget>> TabPages;
    // Parallel to TabPages; may be shorter and hold empty entries.
    std::vector<QPointer<HighlightGraphics>> TabSelectorsHighlights;
    std::vector<QPointer<HoverStyling>> TabSelectorHoverStyling;
    std::vector<QPointer<CustomOutline>> Outlines;
    QColor OutlineSelectedColor = Palette::NoTint();
    bool RefreshLayoutOnTabChange = false;
    HoverState SelectedStateOverride = HoverState::HoverIn;

    void SwitchPage(int newTab);
    void SwitchPage(OrgDashboardPage page);
    void SwitchPage(EnduserDashboardPage page);

    virtual void HideTab(QWidget* tab, int tabID);
    virtual void ShowTab(QWidget* tab, int tabID);

    bool IsMyOrganizationPageLoaded() const { return _isMyOrganizationPageLoaded; }
    bool IsOpenTrainingPageLoaded() const { return _isOpenTrainingPageLoaded; }
    bool IsProgramsPageLoaded() const { return _isProgramsPageLoaded; }
    bool IsIndividualStatsPageLoaded() const { return _isIndividualStatsPageLoaded; }

protected:
    void Start() override;

private:
    void FireTourTrigger(const QWidget* page);
    QWidget* Page(int tab) const;
    bool _isMyOrganizationPageLoaded = false;
    bool _isOpenTrainingPageLoaded = false;
    bool _isProgramsPageLoaded = false;
    bool _isIndividualStatsPageLoaded = false;
};
