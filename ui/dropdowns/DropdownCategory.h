#pragma once
// A single-choice dropdown whose options are grouped under collapsible category headings,
// one open at a time. The caller hands it flat records; it files them under the sections of
// their category and reports the chosen record's ListIndex. The panel opens below the control
// in the upper half of the screen and above it otherwise, fades in and out, and closes on a
// choice or when it loses the focus (DisableOnOutsideClick on the panel).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/dropdowns/DisableOnOutsideClick.h"
#include "ui/dropdowns/DropdownCategorySection.h"
#include "ui/dropdowns/DropdownSelectItem.h"
#include "ui/theme/PickerColors.h"

#include <QPointer>
#include <functional>
#include <vector>

class DropdownCategory : public Behaviour {
public:
    QPointer<Label> _label;
    QPointer<Label> _placeholder;
    QPointer<Button> _toggleButton;
    QPointer<Image> _arrow;
    std::vector<QPointer<DropdownCategorySection>> _sections;
    QPointer<QWidget> _sectionCanvasGroup;  // the panel; it carries a DisableOnOutsideClick
    float _fadeDuration = 0.1f;
    float SectionExpandHeight = 200;
    QColor SectionExpandColor = PickerColors::SectionExpanded();
    QColor SectionCollapseColor = PickerColors::SectionCollapsed();
    int SelectedIndex = 0;

    void Init();
    void SetItems(const std::vector<DropdownSelectItem>& records);
    void ClearItems();
    void SelectItem(int index);
    void ClearSelection();

    void Open();
    void Close(std::function<void()> finalStep = {});
    bool IsOpen() const;
    // The record at `position` of the section was clicked (or SelectItem found it).
    void Choose(DropdownCategorySection* section, int position);
    void CollapseOtherThan(DropdownCategorySection* section);
    // An open panel takes the height of its sections (one is opening or closing) and keeps
    // its side of the control.
    void FitPanel();

private:
    void Fade(float target, std::function<void()> finalStep);
    QPointer<QWidget> _sectionContainer;
    QPointer<DisableOnOutsideClick> _disableOnOutsideClick;
    bool isInitialized = false;
    bool _opensDown = true;
};
