#include "ui/tabs/TabActionItem.h"

#include "engine/core/EngineObject.h"
#include "ui/tabs/TabActionManager.h"

namespace {
void Show(QWidget* w, bool on)
{
    if (w) Engine::SetActive(w, on);
}
}

void TabActionItem::Start()
{
    if (!_button) return;
    _button->onClick.AddListener(this, [this] { OnSelect(); });
}

void TabActionItem::OnSelect()
{
    if (!TabActionManager || IsSelected) return;
    // Kept: the tab that goes off tells its owner, who may destroy this one.
    QPointer<TabActionItem> self(this);
    QPointer<::TabActionManager> manager = TabActionManager;
    manager->DeselectActiveTab();
    if (!self || !manager) return;
    IsSelected = true;
    manager->ApplyStylings();
    if (manager->OnSelectEvent) manager->OnSelectEvent();
    if (self && OnSelectEvent) OnSelectEvent();
}

void TabActionItem::OnDeselect()
{
    IsSelected = false;
    if (OnDeselectEvent) OnDeselectEvent();
}

void TabActionItem::SetButtonColor(const QColor& color)
{
    if (!_button) return;
    // The background is the button's target graphic when it has one, else its own block.
    if (Graphic* background = _button->TargetGraphic()) {
        background->SetColor(color);
        return;
    }
    // Every state keeps the tab's colour (hover and press only shade it): a ghost button's own
    // hover and focus colours would sit under a caption coloured for this background.
    ColorBlock block = _button->Colors();
    block.normal = block.selected = color;
    block.highlighted = color.darker(106);
    block.pressed = color.darker(112);
    _button->SetColors(block);
}

bool TabActionItem::NeighbourUnselected(int index) const
{
    if (!TabActionManager || index < 0 || index >= int(TabActionManager->Tabs.size())) return false;
    const auto& tab = TabActionManager->Tabs[index];
    return tab && !tab->IsSelected;
}

void TabActionItem::ApplyActiveStyling()
{
    if (!TabActionManager) return;
    SetButtonColor(TabActionManager->ButtonColorSelect);
    if (_text) _text->SetColor(TabActionManager->TextColorSelect);
    if (_icon) _icon->SetColor(TabActionManager->IconColorSelect);
    for (QWidget* w :
         {_separator.data(), _shadowTop.data(), _shadowBottom.data(), _shadowLeft.data(), _shadowRight.data()})
        Show(w, false);
}

void TabActionItem::ApplyInactiveStyling()
{
    if (!TabActionManager) return;
    SetButtonColor(TabActionManager->ButtonColorDeselect);
    if (_text) _text->SetColor(TabActionManager->TextColorDeselect);
    if (_icon) _icon->SetColor(TabActionManager->IconColorDeselect);
    Show(_separator, NeighbourUnselected(Index + 1));
    Show(_shadowTop, true);
    Show(_shadowBottom, true);
    // Beside the selected tab and at the ends of the strip, not between two unselected tabs.
    Show(_shadowLeft, !NeighbourUnselected(Index - 1));
    Show(_shadowRight, !NeighbourUnselected(Index + 1));
}
