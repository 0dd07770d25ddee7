/*
 * Runs a trigger from pointer enter to a shown tooltip and back. Each enter starts a delayed task
 * that carries the counter value of its start; a later enter or a closing touch raises the
 * counter, so the older task ends without showing.
 */
#include "ui/tooltips/TooltipHoverItem.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Graphic.h"

#include <QPointer>

void TooltipHoverItem::Awake()
{
    PointerHandler::Awake();
    if (auto* graphic = qobject_cast<Graphic*>(Widget()); graphic && !graphic->RaycastTarget())
        graphic->SetRaycastTarget(true);
}

void TooltipHoverItem::OnPointerEnter(const PointerEventData&)
{
    if (Text.trimmed().isEmpty() || !IsHoverable) return;
    BeginShow();
}

void TooltipHoverItem::BeginShow()
{
    _isTooltipOpen = true;
    _tooltipPressed = true;
    StartTask(ShowAfterDelay(++_hoverCounter));
}

Task TooltipHoverItem::ShowAfterDelay(int generation)
{
    co_await WaitSecondsRealtime(SecondsBeforeDisplay);
    if (_hoverCounter != generation) co_return;
    QPointer<TooltipHover> view = TooltipHover::ViewFor(Widget());
    // A view built just now starts at the coming frame.
    while (view && !view->IsReady()) co_await NextFrame();
    // Checked again because the wait for the view's start can span frames: the view may be gone,
    // or a touch may have raised the counter.
    if (!view || !view->Host() || _hoverCounter != generation) co_return;
    // Activated first, because closing a tooltip leaves the view's host inactive.
    Engine::SetActive(view->Host(), true);
    view->Show(Text, IsOverrideColor, Color, IsRestrictWidth, OverwriteWidth, IsEnableAnimation, TextBoxPadding,
               TextLineHeight, TooltipHover::WorldPositionOf(Widget()), PosOffset, IsOverrideAlignment, TextAlign,
               Anchor);
}

void TooltipHoverItem::Update()
{
    // The touch that opened the tooltip does not close it; the next one does.
    if (_tooltipPressed) {
        if (Input::TouchCount() == 0) _tooltipPressed = false;
        return;
    }
    if (!_isTooltipOpen || Input::TouchCount() == 0) return;
    // Also cancels a show still in its delay: started as 1, it finds 2 and ends.
    ++_hoverCounter;
    _isTooltipOpen = false;
    if (TooltipHover* view = TooltipHover::Current(); view && view->Host()) {
        view->Hide();
        Engine::SetActive(view->Host(), false);
    }
}
