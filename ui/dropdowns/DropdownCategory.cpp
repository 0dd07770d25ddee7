#include "ui/dropdowns/DropdownCategory.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Tween.h"
#include "ui/dropdowns/PanelBlocker.h"

namespace {
const char* kFade = "panel-fade";
}

void DropdownCategory::Init()
{
    if (isInitialized) return;
    isInitialized = true;
    _sectionContainer = _sectionCanvasGroup;
    if (_sectionContainer) _disableOnOutsideClick = Engine::GetComponent<DisableOnOutsideClick>(_sectionContainer);
    for (auto& section : _sections)
        if (section) section->Bind(this);
    if (_toggleButton) _toggleButton->onClick.AddListener(this, [this] { Open(); });
    if (_disableOnOutsideClick)
        _disableOnOutsideClick->OnDeselectEvent =
            WhileAlive(this, [this](std::function<void()> hide) { Close(std::move(hide)); });
    if (_sectionContainer) CanvasGroup::On(_sectionContainer)->SetAlpha(0);
}

void DropdownCategory::SetItems(const std::vector<DropdownSelectItem>& records)
{
    Init();
    for (const DropdownSelectItem& record : records)
        for (auto& section : _sections)
            if (section && section->Category == record.Category) {
                section->Items.push_back(record);
                break;
            }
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
    if (control) {
        panel->setFixedWidth(control->width());
        panel->adjustSize();
        PanelPlacement::PlaceBeside(panel, control, PanelPlacement::OpensDownward(control), -2);
    }
    if (_arrow) _arrow->SetRotation(-90);
    Engine::SetActive(panel, true);
    panel->raise();
    Fade(1, {});
}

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
    const float from = CanvasGroup::On(panel)->Alpha();
    Tween::Float(
        this, kFade, from, target, _fadeDuration, true,
        [panel](float a) {
            if (panel) CanvasGroup::On(panel)->SetAlpha(a);
        },
        std::move(finalStep));
}

void DropdownCategory::Choose(DropdownCategorySectionItem* row)
{
    if (!row) return;
    QPointer<DisableOnOutsideClick> closer = _disableOnOutsideClick;
    QPointer<QWidget> panel = _sectionContainer;
    Close([closer, panel] {
        if (closer) closer->Hide();
        else if (panel) Engine::SetActive(panel, false);
    });
    for (auto& section : _sections)
        if (section) section->ClearCheckmarks();
    SelectedIndex = row->ListIndex;
    if (_label) {
        _label->SetText(row->_title ? row->_title->Text() : QString());
        Engine::SetActive(_label, true);
    }
    if (_placeholder) Engine::SetActive(_placeholder, false);
    for (auto& section : _sections) {
        if (!section) continue;
        for (const auto& r : section->Rows())
            if (r == row) section->SelectedItem = row;
    }
    row->SetChecked(true);
}

void DropdownCategory::CollapseOtherThan(DropdownCategorySection* section)
{
    for (auto& other : _sections)
        if (other && other != section && other->IsExpanded) {
            other->Collapse();
            return;
        }
}
