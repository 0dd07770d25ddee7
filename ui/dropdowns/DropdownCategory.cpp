/*
 * Records are filed into sections by category, and a choice made in any section comes back through
 * Choose, which updates the label, the index and the checkmarks. Init must run before the panel
 * can be used; SetItems and Open call it themselves. Losing the focus and making a choice both
 * lead to Close, which fades the panel out and leaves the actual hiding to the step it is given.
 * Sections call FitPanel while they change height, so the panel follows them.
 */
#include "ui/dropdowns/DropdownCategory.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Tween.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <QLayout>

namespace {
const char* kFade = "panel-fade";
}

void DropdownCategory::Init()
{
    // SetItems and Open both come through here, and a second pass would add the button's listener
    // twice.
    if (isInitialized) return;
    isInitialized = true;
    _sectionContainer = _sectionCanvasGroup;
    if (_sectionContainer) _disableOnOutsideClick = Engine::GetComponent<DisableOnOutsideClick>(_sectionContainer);
    for (auto& section : _sections)
        if (section) section->Bind(this);
    if (_toggleButton) _toggleButton->onClick.AddListener(this, [this] { Open(); });
    // Takes over the closing on lost focus: the hide step is kept until the fade out has ended.
    if (_disableOnOutsideClick)
        _disableOnOutsideClick->OnDeselectEvent =
            WhileAlive(this, [this](std::function<void()> hide) { Close(std::move(hide)); });
    if (_sectionContainer) CanvasGroup::On(_sectionContainer)->SetAlpha(0);
}

// Adds to what the sections already hold: two calls with the same 3 records leave 6, so call
// ClearItems first to replace them. The first section with a matching category gets the record; a
// record that matches none is dropped.
void DropdownCategory::SetItems(const std::vector<DropdownSelectItem>& records)
{
    Init();
    for (const DropdownSelectItem& record : records)
        for (auto& section : _sections)
            if (section && section->Category == record.Category) {
                section->Items.push_back(record);
                break;
            }
    // Rebuilt after all the records are filed, so each section lays out its rows once. This also
    // clears its checkmark.
    for (auto& section : _sections)
        if (section) section->Rebuild();
}

void DropdownCategory::ClearItems()
{
    for (auto& section : _sections) {
        if (!section) continue;
        section->Items.clear();
        section->Rebuild();
    }
}

// Takes the record's ListIndex, not its place in a section, and goes through Choose just as a
// click does, so it also closes an open panel.
void DropdownCategory::SelectItem(int index)
{
    for (auto& section : _sections)
        if (section && section->ClickFirst(index)) return;
    // Nothing has that index: show the placeholder rather than the name of an old choice.
    ClearSelection();
}

void DropdownCategory::ClearSelection()
{
    if (_label) Engine::SetActive(_label, false);
    if (_placeholder) Engine::SetActive(_placeholder, true);
    SelectedIndex = -1;
}

bool DropdownCategory::IsOpen() const { return _sectionContainer && Engine::ActiveSelf(_sectionContainer); }

void DropdownCategory::Open()
{
    Init();
    QWidget* panel = _sectionContainer;
    auto* control = qobject_cast<QWidget*>(Host());
    if (!panel) return;
    if (_arrow) _arrow->SetRotation(-90);
    // Must come before FitPanel, which does nothing for a panel that is not active.
    Engine::SetActive(panel, true);
    if (control) {
        // The side is decided once per opening; FitPanel reuses it, so the panel does not jump
        // across the control while a section grows.
        _opensDown = PanelPlacement::OpensDownward(control);
        panel->setFixedWidth(control->width());
        FitPanel();
    }
    panel->raise();
    Fade(1, {});
}

void DropdownCategory::FitPanel()
{
    QWidget* panel = _sectionContainer;
    auto* control = qobject_cast<QWidget*>(Host());
    if (!panel || !control || !Engine::ActiveSelf(panel)) return;
    if (QLayout* layout = panel->layout()) {
        // A section's new height reaches the panel's layout only through queued layout
        // requests; the sections' sizes are asked again now instead.
        for (auto& section : _sections) {
            auto* host = section ? qobject_cast<QWidget*>(section->Host()) : nullptr;
            if (!host || host->isHidden()) continue;
            if (host->layout()) host->layout()->invalidate();
            host->updateGeometry();
        }
        layout->invalidate();
        layout->activate();
        // Measured after the layout is activated, so the hint already counts the new section
        // heights.
        panel->resize(panel->width(), layout->sizeHint().height());
    } else {
        panel->adjustSize();
    }
    PanelPlacement::PlaceBeside(panel, control, _opensDown, -2);
}

// Does not hide the panel by itself: without a finalStep it only becomes transparent. When this
// component is not active there is no fade, and finalStep is not run.
void DropdownCategory::Close(std::function<void()> finalStep)
{
    if (_arrow) _arrow->SetRotation(90);
    Tween::Stop(this, kFade);
    if (!IsActiveAndEnabled()) return;
    Fade(0, std::move(finalStep));
}

void DropdownCategory::Fade(float target, std::function<void()> finalStep)
{
    if (!_sectionContainer) return;
    QPointer<QWidget> panel = _sectionContainer;
    // Starts from the present alpha, so closing halfway through a fade in, say at 0.5, goes down
    // from 0.5 without a flash.
    const float from = CanvasGroup::On(panel)->Alpha();
    Tween::Float(
        this, kFade, from, target, _fadeDuration, true,
        [panel](float a) {
            if (panel) CanvasGroup::On(panel)->SetAlpha(a);
        },
        std::move(finalStep));
}

void DropdownCategory::Choose(DropdownCategorySection* section, int position)
{
    if (!section || position < 0 || position >= int(section->Items.size())) return;
    // A copy, so the name and index stay valid whatever the calls below do to the section's Items.
    const DropdownSelectItem record = section->Items[std::size_t(position)];
    QPointer<DisableOnOutsideClick> closer = _disableOnOutsideClick;
    QPointer<QWidget> panel = _sectionContainer;
    // The closer is preferred to hiding the panel directly because its Hide also switches the
    // other canvases and scroll views back on. The step holds weak pointers, since either may be
    // gone when the fade ends.
    Close([closer, panel] {
        if (closer) closer->Hide();
        else if (panel) Engine::SetActive(panel, false);
    });
    // Together with SetChecked at the end this keeps one checkmark across all sections.
    for (auto& other : _sections)
        if (other && other != section) other->ClearCheckmarks();
    // The caller's index, not the position: if a section holds ListIndex 4 and 7, a click on its
    // second row has position 1 and stores 7.
    SelectedIndex = record.ListIndex;
    if (_label) {
        _label->SetText(record.Name);
        Engine::SetActive(_label, true);
    }
    if (_placeholder) Engine::SetActive(_placeholder, false);
    section->SetChecked(position);
}

// Stops at the first expanded section, which is enough because Expand calls this before it opens
// its own, so no more than one other is open.
void DropdownCategory::CollapseOtherThan(DropdownCategorySection* section)
{
    for (auto& other : _sections)
        if (other && other != section && other->IsExpanded) {
            other->Collapse();
            return;
        }
}
