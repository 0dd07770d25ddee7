#pragma once
// The one ghost of a dragged pill per scene, and what is being dragged. Idle: no data, the
// ghost hidden. Dragging: the record and its type set, the ghost following the pointer on the
// page's overlay layer (transparent for the mouse, so the slot under it takes the drop). A
// pill picked up with the keyboard is carried the same way, the ghost beside the focused slot.
#include "programs/editor/PillData.h"

#include "engine/core/Singleton.h"
#include "engine/media/AudioClip.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace ProgramManager {

struct PillDraggedView {
    QPointer<QWidget> _canvas;  // the overlay layer the ghost moves on
    QPointer<QWidget> _pill;    // the ghost
    QPointer<Image> _image, _imageOutline;
    QPointer<Label> _title;
};

class PillDragged : public Singleton<PillDragged> {
    Q_OBJECT
public:
    // Makes the scene's ghost layer over `over` (above the page, under its popups).
    static PillDragged* Create(QWidget* over);
    explicit PillDragged(PillDraggedView built);

    AudioClip _audioClip;
    QPoint _imageOffset{14, 10};  // from the pointer, in screen pixels

    PillDataType DataType = PillDataType::Exercise;
    PillRecord Data;
    QColor FillColor() const { return _fill; }
    QColor OutlineColor() const { return _outline; }
    const PillDraggedView& View() const { return view; }

    void Init(PillDataType dataType, PillRecord data, const QColor& color, const QString& title);
    void SetColor(const QColor& color);
    // Puts the ghost at the pointer (global) plus the offset.
    void UpdatePosition(const QPoint& pointer);
    void UpdatePosition();
    void Clear();
    void Play();

    // A pill picked up with the keyboard (Space), moved between slots with Tab and put down
    // with Return, or back with Escape.
    bool IsCarriedByKeyboard() const { return _keyboard && !Data.IsNull(); }
    void SetCarriedByKeyboard(bool on) { _keyboard = on; }
    // Moves the focus from `from` to the next (or previous) shown drop slot of its window
    // (slots take the focus only this way); false when there is none.
    static bool FocusNextSlot(QWidget* from, bool forward);

private:
    friend class Singleton<PillDragged>;
    PillDragged();

    const PillDraggedView view;
    QColor _fill, _outline;
    bool _keyboard = false;
};

}  // namespace ProgramManager
