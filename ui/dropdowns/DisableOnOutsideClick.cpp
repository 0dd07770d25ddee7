/*
 * Pointer and focus events decide here when a shown panel closes, and two lists record what was
 * switched off around it. OnEnable takes the focus and fills the lists; FocusSystem later reports
 * a lost focus to OnFocusLost, which hides the panel at once or hands Hide to the owner. Hide,
 * OnDisable and OnDestroy all end in Restore, which empties the lists, so a repeated call has
 * nothing left to switch.
 */
#include "ui/dropdowns/DisableOnOutsideClick.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/FocusSystem.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <algorithm>

namespace {
template <class T>
void Remember(std::vector<QPointer<T>>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
}

void DisableOnOutsideClick::Awake()
{
    PointerHandler::Awake();
    QWidget* panel = Widget();
    _selfRaycaster = PanelBlocker::CanvasOf(panel);
    // Collected once, so a scroll view added to the panel later is not in this list; IsOwn still
    // keeps OnEnable from switching it off.
    if (panel)
        for (ScrollView* view : panel->findChildren<ScrollView*>()) _selfScrollRects.emplace_back(view);
    // Connected with this as context, so it goes with this component.
    _focus = QObject::connect(&FocusSystem::Get(), &FocusSystem::PanelDeselected, this,
                              [this](QWidget* p) { OnFocusLost(p); });
}

bool DisableOnOutsideClick::IsOwn(const QWidget* w) const
{
    // The panel, what lies in it, and the canvases that hold it (switching those off would
    // switch the panel off with them).
    const QWidget* panel = Widget();
    return panel && (w == panel || panel->isAncestorOf(w) || w->isAncestorOf(panel));
}

void DisableOnOutsideClick::OnEnable()
{
    QWidget* panel = Widget();
    if (!panel) return;
    FocusSystem::Get().SetSelectedPanel(panel);
    QWidget* window = panel->window();
    for (Canvas* canvas : window->findChildren<Canvas*>()) {
        // One that is already off is passed over and not remembered, otherwise Restore would
        // switch on something that was off before the panel opened.
        if (IsOwn(canvas) || !canvas->HitTesting() || !Engine::ActiveInHierarchy(canvas)) continue;
        canvas->SetHitTesting(false);
        Remember(_raycasters, canvas);
    }
    if (_selfRaycaster) _selfRaycaster->SetHitTesting(true);
    for (ScrollView* view : window->findChildren<ScrollView*>()) {
        if (IsOwn(view) || !view->ScrollingEnabled() || !Engine::ActiveInHierarchy(view)) continue;
        view->SetScrollingEnabled(false);
        Remember(_scrollRects, view);
    }
    for (auto& view : _selfScrollRects)
        if (view) view->SetScrollingEnabled(true);
}

void DisableOnOutsideClick::OnPointerEnter(const PointerEventData&)
{
    _mouseIsOver = true;
    FocusSystem::Get().SetSelectedPanel(Widget());
}

void DisableOnOutsideClick::OnPointerExit(const PointerEventData&)
{
    _mouseIsOver = false;
    // The flag is cleared first and the panel selected again, so that the next click elsewhere has
    // a focus to take away and OnFocusLost no longer ignores it.
    FocusSystem::Get().SetSelectedPanel(Widget());
}

void DisableOnOutsideClick::OnFocusLost(QWidget* panel)
{
    // The signal comes for every panel, so others are filtered out. A loss with the pointer over
    // the panel, as when a control inside it takes the focus, does not close it.
    if (panel != Widget() || !IsActiveAndEnabled() || _mouseIsOver) return;
    if (OnDeselectEvent) {
        OnDeselectEvent(WhileAlive(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

void DisableOnOutsideClick::Hide()
{
    if (QWidget* panel = Widget()) Engine::SetActive(panel, false);
    Restore();
}

void DisableOnOutsideClick::Restore()
{
    for (auto& canvas : _raycasters)
        if (canvas) canvas->SetHitTesting(true);
    for (auto& view : _scrollRects)
        if (view) view->SetScrollingEnabled(true);
    _raycasters.clear();
    _scrollRects.clear();
}

// A panel hidden or destroyed some other way must not leave the screen dead.
void DisableOnOutsideClick::OnDisable()
{
    PointerHandler::OnDisable();
    _mouseIsOver = false;
    Restore();
}

void DisableOnOutsideClick::OnDestroy()
{
    QObject::disconnect(_focus);
    Restore();
}
