#pragma once
// Pointer notices for any widget, as a component: subclass and override what you need.
// Enter and exit come for every widget entered or left, ancestors included (moving onto a
// child does not exit its parent). Down, up, click, drag and scroll go to the nearest
// widget up the parent chain that takes them (a control, or a handler that overrides
// WantsPress/WantsScroll). A drag begins once the pointer moved DragThreshold pixels.
//
// Drop targets: while a press drags, Qt grabs the mouse for the pressed widget, so no other
// widget hears enter or leave. The dragging handler therefore finds the target itself: the
// nearest handler answering WantsDrop() above the deepest widget under the pointer (widgets
// transparent for mouse events, such as a drag ghost, are looked through). The target gets
// OnDragEnter and OnDragExit as the drag passes, and OnDrop on release, always before the
// source's OnEndDrag; a release over no target only ends the drag; a target destroyed
// meanwhile is forgotten. Finding it walks the widget's ancestors, whatever the number of
// targets.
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
    // Drop-target notices, for a handler whose WantsDrop() is true; e.target is the widget
    // under the pointer.
    virtual void OnDragEnter(const PointerEventData&) {}
    virtual void OnDragExit(const PointerEventData&) {}
    virtual void OnDrop(const PointerEventData&) {}

    // Whether this handler takes presses (and so clicks and drags) and wheel steps; a
    // handler that only watches hover lets them pass to the widgets behind.
    virtual bool WantsPress() const { return true; }
    virtual bool WantsScroll() const { return false; }
    // Whether this handler is a drop target; asked when it wakes.
    virtual bool WantsDrop() const { return false; }

    // The drop target of a widget itself (not its ancestors), or nullptr.
    static PointerHandler* DropTargetOf(const QWidget* widget);
    // The drop target a drag over the global point `global` of `window` reaches, or nullptr.
    static PointerHandler* DropTargetAt(QWidget* window, const QPoint& global);
    // The target the running drag is over, or nullptr.
    PointerHandler* CurrentDropTarget() const { return _dropTarget; }

    ~PointerHandler() override;

protected:
    void Awake() override;
    void OnDisable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // findTarget: fill in the widget under the pointer (a drag finds it near the last one).
    PointerEventData Data(const QPoint& global, bool findTarget = true) const;
    // Moves the drag's target to the one under `d.position`, with exit and enter.
    void TrackDropTarget(const PointerEventData& d);
    // The deepest widget under the pointer, searched from the last one found.
    QWidget* UnderNear(QWidget* window, const QPoint& global);
    QPointer<PointerHandler> _dropTarget;
    QPointer<QWidget> _lastUnder;
    const QWidget* _targetKey = nullptr;  // where this target is registered
    bool _inside = false;
    bool _pressed = false;
    bool _dragging = false;
    Qt::MouseButton _button = Qt::NoButton;
    QPoint _pressGlobal;
    QPoint _lastGlobal;
};
