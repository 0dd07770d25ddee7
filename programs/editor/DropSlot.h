#pragma once
// The base of every slot a pill is dropped on. A dragged pill is acceptable when something is
// being dragged and its type is the slot's: only then does the hover mark show as it passes,
// and only then does a drop store anything and play the drop sound. The keyboard reaches the
// same rule: while a pill is carried, Tab moves the focus from slot to slot, a slot shows the
// mark while it has the focus, and Return drops the pill there.
#include "programs/editor/PillData.h"

#include "engine/widgets/PointerHandler.h"

#include <QPointer>
#include <QWidget>

namespace ProgramManager {

class PillDragged;

class DropSlot : public PointerHandler {
    Q_OBJECT
public:
    explicit DropSlot(PillDataType slotType, QWidget* hoverImage = nullptr)
        : _slotType(slotType), _hoverImage(hoverImage)
    {
    }

    const PillDataType _slotType;

    bool WantsDrop() const override { return true; }
    bool WantsPress() const override { return false; }  // the buttons inside keep their clicks
    void OnDragEnter(const PointerEventData&) override;
    void OnDragExit(const PointerEventData&) override;
    void OnDrop(const PointerEventData&) override;
    virtual void ClearSlot() { Render(); }
    virtual void Render() {}

    bool IsAcceptable() const;
    bool IsHoverShown() const { return _hoverImage && !_hoverImage->isHidden(); }
    // The keyboard's drop: the same rule, store and sound as a pointer drop. Returns whether
    // the slot took the pill.
    bool DropCarried();

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Stores the accepted record (the subclass's own part of a drop).
    virtual void Accept(const PillRecord& record) = 0;

private:
    void ShowHover(bool on);
    // Hover mark hidden, the drag's data cleared, the drop sound.
    void CommonDropStep();

    QPointer<QWidget> _hoverImage;
};

}  // namespace ProgramManager
