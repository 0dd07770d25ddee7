/*
 * Forwards each pointer hook of the base to an event, so several listeners can hear one widget
 * without a subclass. Hover notices arrive from the start, while presses and wheel steps are
 * declined until a setter turns them on.
 */
#pragma once
// A PointerHandler that raises events instead of being subclassed, for code that only
// listens (hover areas, click areas, drag handles).
#include "engine/widgets/Event.h"
#include "engine/widgets/PointerHandler.h"

class PointerEvents : public PointerHandler {
    Q_OBJECT
public:
    static PointerEvents* On(QWidget* widget);  // added when missing

    Event<const PointerEventData&> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onScroll;

    // The base asks this at the moment of a press: while it is off, onDown, onUp, onClick and the
    // drag events stay silent. Turning it off during a press does not cut that press short.
    void SetWantsPress(bool on) { _press = on; }
    void SetWantsScroll(bool on) { _scroll = on; }
    bool WantsPress() const override { return _press; }
    bool WantsScroll() const override { return _scroll; }

    void OnPointerEnter(const PointerEventData& e) override { onEnter.Invoke(e); }
    void OnPointerExit(const PointerEventData& e) override { onExit.Invoke(e); }
    void OnPointerDown(const PointerEventData& e) override { onDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onClick.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnScroll(const PointerEventData& e) override { onScroll.Invoke(e); }

private:
    bool _press = false;
    bool _scroll = false;
};
