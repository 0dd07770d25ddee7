#pragma once
// Pointer notices for any widget, as a component: subclass and override what you need.
// Enter and exit come for every widget entered or left, ancestors included (moving onto a
// child does not exit its parent). Down, up, click, drag and scroll go to the nearest
// widget up the parent chain that takes them (a control, or a handler that overrides
// WantsPress/WantsScroll). A drag begins once the pointer moved DragThreshold pixels.
#include "engine/core/Behaviour.h"
#include "engine/widgets/PointerEventData.h"

#include <QPointer>
#include <QWidget>

class PointerHandler : public Behaviour {
    Q_OBJECT
public:
    static constexpr int DragThreshold = 10;

    QWidget* Widget() const;
    bool IsPointerInside() const { return _inside; }

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}

    // Whether this handler takes presses (and so clicks and drags) and wheel steps; a
    // handler that only watches hover lets them pass to the widgets behind.
    virtual bool WantsPress() const { return true; }
    virtual bool WantsScroll() const { return false; }

protected:
    void Awake() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PointerEventData Data(const QPoint& global) const;
    bool _inside = false;
    bool _pressed = false;
    bool _dragging = false;
    Qt::MouseButton _button = Qt::NoButton;
    QPoint _pressGlobal;
    QPoint _lastGlobal;
};
