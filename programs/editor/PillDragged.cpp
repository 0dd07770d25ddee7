/*
 * Creates the drag ghost and keeps the record being dragged along with its colours and position.
 * Create builds the overlay canvas and the hidden ghost; Init then loads a record and shows it,
 * UpdatePosition moves it, and Clear drops the record and hides it. The keyboard flag is separate
 * from Init: the caller sets it afterwards, and Clear resets it. FocusNextSlot is independent of
 * this state and just walks Qt's focus chain.
 */
#include "programs/editor/PillDragged.h"

#include "engine/core/EngineObject.h"
#include "engine/media/PersistentAudioHelper.h"
#include "engine/platform/AssetPaths.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/builder/Builder.h"
#include "ui/theme/ProgramPalette.h"

#include <QCursor>

namespace ProgramManager {

namespace {
AudioClip DropClip() { return AudioClip{QStringLiteral("drop"), AssetPaths::File(QStringLiteral("audio/ui/drop.wav"))}; }
}  // namespace

PillDragged::PillDragged() { _audioClip = DropClip(); }

PillDragged::PillDragged(PillDraggedView built) : view(std::move(built)) { _audioClip = DropClip(); }

// Canvas and ghost both ignore the mouse, since either would otherwise lie between the pointer and
// the slot. The view is complete before the component is added because the component holds it as
// const.
PillDragged* PillDragged::Create(QWidget* over)
{
    using namespace Builder;
    PillDraggedView v;
    auto* canvas = new Canvas(over, 85);
    canvas->setObjectName(QStringLiteral("PillDraggedLayer"));
    canvas->SetHitTesting(false);
    canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    v._canvas = canvas;
    auto* ghost = new QWidget(canvas);
    ghost->setObjectName(QStringLiteral("PillDragged"));
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The outline shows as a rim around the fill.
    Stack{Picture().Radius(Radius::L).Bind(v._imageOutline),
          Column{Stack{Picture().Radius(Radius::L).Bind(v._image),
                       Row{Text({}, TextStyles::BodyStrong()).Truncate().Bind(v._title)}.Margins(Space::M, 0, Space::M, 0)}}
              .Margins(Space::XXS)}
        .Fill(ghost);
    ghost->setFixedSize(Sizes::SidebarWidth, Sizes::ToggleHeight + Space::S);
    ghost->hide();
    v._pill = ghost;
    canvas->show();
    return Engine::AddComponent<PillDragged>(canvas, std::move(v));
}

// Leaves the keyboard flag alone, so a drag following a keyboard carry relies on Clear having run.
void PillDragged::Init(PillDataType dataType, PillRecord data, const QColor& color, const QString& title)
{
    DataType = dataType;
    Data = std::move(data);
    SetColor(color);
    if (view._title) view._title->SetText(title);
    if (view._canvas) view._canvas->raise();  // over the page's layers
    if (view._pill) {
        view._pill->show();
        view._pill->raise();
    }
    UpdatePosition();
}

void PillDragged::SetColor(const QColor& color)
{
    _fill = color;
    // A third of each channel gives a darker rim of the same hue: a fill of (150, 90, 30) gets
    // (50, 30, 10). Alpha is fixed at 1, so the rim is opaque even for a translucent fill.
    _outline = QColor::fromRgbF(color.redF() / 3, color.greenF() / 3, color.blueF() / 3, 1);
    if (view._image) view._image->SetColor(_fill);
    if (view._imageOutline) view._imageOutline->SetColor(_outline);
}

void PillDragged::UpdatePosition(const QPoint& pointer)
{
    if (!view._pill || !view._canvas) return;
    // The offset is added in global coordinates before mapping: a pointer at (100, 200) puts the
    // ghost's corner at global (114, 210).
    view._pill->move(view._canvas->mapFromGlobal(pointer + _imageOffset));
}

void PillDragged::UpdatePosition() { UpdatePosition(QCursor::pos()); }

// DataType and the colours keep their last values, so test Data to learn whether something is
// being dragged.
void PillDragged::Clear()
{
    Data = PillRecord{};
    _keyboard = false;
    if (view._pill) view._pill->hide();
}

void PillDragged::Play() { PersistentAudioHelper::PlayAudio(_audioClip, 1); }

bool PillDragged::FocusNextSlot(QWidget* from, bool forward)
{
    if (!from) return false;
    QWidget* window = from->window();
    QWidget* w = from;
    // The focus chain is a ring: one turn at most.
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Back at the start means no other slot qualified; the starting widget itself is never
        // chosen.
        if (!w || w == from) return false;
        // The chain can also hold widgets of other windows, hidden pages or disabled parts, which
        // the user could not drop on.
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (!PointerHandler::DropTargetOf(w)) continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

}  // namespace ProgramManager
