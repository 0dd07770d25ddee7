#pragma once
// Given to controls by PointerCursor: raises the pointer events a screen may bind and shows
// the control's cursor kind while the pointer is over an interactable control.
#include "engine/widgets/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/cursor/PointerCursor.h"

class HoverEvents : public PointerHandler {
public:
    Event<> PointerEnter;
    Event<> PointerExit;
    Event<> PointerClick;

    PointerCursor::Type cursorType = PointerCursor::Type::Default;
    CursorMode cursorMode = CursorMode::Auto;
    bool IsCursorHovering() const { return isCursorHovering; }

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

protected:
    void OnDisable() override;

private:
    bool isCursorHovering = false;
};
