/*
 * Keeps one current colour and paints it on the edge images whenever the pointer, the field's
 * focus, a pin or the parent's size changes. Pointer handlers and pin calls pick a colour and hand
 * it to Show, which stores it and repaints through UpdateParameters. Update compares the field's
 * focus with the last one seen and acts only on a change. Disabling is itself a pin, so it shares
 * the override colour and flag with error marks, and the latest call wins.
 */
#include "ui/hover/CustomOutline.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"

#include <QEvent>

void CustomOutline::Awake()
{
    PointerHandler::Awake();
    input = qobject_cast<InputField*>(Widget());
    if (OutlinesParent) OutlinesParent->installEventFilter(this);
    color = TransitionColors.normal;
    // Applies a disabled state requested before Awake; when there is none, this also clears the
    // pin and shows the normal colour.
    SetDisabled(_isDisabled);
}

void CustomOutline::CreateEdges(QWidget* parent)
{
    if (!parent) return;
    for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
        auto* edge = new Image(parent);
        edge->setObjectName(QString::fromLatin1(name));
        edge->SetRaycastTarget(false);
        // A new child widget counts as hidden until it is shown, and UpdateParameters passes over
        // hidden edges.
        edge->show();
    }
    // The old parent is let go first, so that only the current one's resizes trigger a new layout.
    if (OutlinesParent) OutlinesParent->removeEventFilter(this);
    OutlinesParent = parent;
    OutlinesParent->installEventFilter(this);
    UpdateParameters();
}

bool CustomOutline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OutlinesParent && event->type() == QEvent::Resize) UpdateParameters();
    return PointerHandler::eventFilter(watched, event);
}

bool CustomOutline::HasFocus() const { return input && input->IsFocused(); }

void CustomOutline::Show(const QColor& c)
{
    color = c;
    UpdateParameters();
}

void CustomOutline::ShowResting()
{
    if (isSelected) Show(TransitionColors.selected);
    else Show(isHovered ? TransitionColors.highlighted : TransitionColors.normal);
}

void CustomOutline::Update()
{
    const bool focused = HasFocus();
    // Without this check the focus colour would be painted again on each call and would wipe out
    // the hover and press colours.
    if (focused == isSelected) return;
    isSelected = focused;
    if (focused) {
        Show(TransitionColors.selected);  // also over a pinned colour
    } else if (isColorOverriden) {
        Show(overrideColor);  // the pin was only covered while the field had focus
    } else {
        ShowResting();
    }
}

void CustomOutline::OnPointerEnter(const PointerEventData&)
{
    // Under a pin the hover flag is left alone too, so it keeps its value from before the pin.
    if (isColorOverriden) return;
    isHovered = true;
    Show(TransitionColors.highlighted);
}

void CustomOutline::OnPointerExit(const PointerEventData&)
{
    if (isColorOverriden) return;
    isHovered = false;
    // The field's own focus, not last frame's look: a click that focused it counts at once.
    Show(HasFocus() ? TransitionColors.selected : TransitionColors.normal);
}

void CustomOutline::OnPointerDown(const PointerEventData&)
{
    if (isColorOverriden) return;
    Show(TransitionColors.selected);
}

void CustomOutline::OnPointerUp(const PointerEventData&)
{
    // With focus the selected colour set by the press stays; otherwise the release falls back to
    // hover or normal.
    if (isColorOverriden || HasFocus()) return;
    Show(isHovered ? TransitionColors.highlighted : TransitionColors.normal);
}

void CustomOutline::OverrideColor(const QColor& newColor)
{
    overrideColor = newColor;
    isColorOverriden = true;
    Show(newColor);
}

void CustomOutline::RemoveColorOverride()
{
    isColorOverriden = false;
    Show(TransitionColors.normal);
}

void CustomOutline::SetDisabled(bool disabled)
{
    _isDisabled = disabled;
    if (disabled) {
        OverrideColor(TransitionColors.disabled);
    } else {
        RemoveColorOverride();
    }
}

void CustomOutline::UpdateParameters()
{
    if (!OutlinesParent) return;
    const QSize size = OutlinesParent->size();
    for (QObject* child : OutlinesParent->children()) {
        auto* edge = qobject_cast<Image*>(child);
        // isHidden is true only for an edge hidden itself, so edges are still laid out while their
        // parent is off screen.
        if (!edge || edge->isHidden() || edge->objectName() == QLatin1String("Raycast")) continue;
        edge->SetColor(color);
        // In a 200 by 40 parent with Width 2, Right starts at x 198 and Bottom at y 38. Any name
        // other than these three lies along the top.
        const QString& name = edge->objectName();
        // Edges are anchored to their side; only the thickness is ours to set.
        if (name == QLatin1String("Left")) edge->setGeometry(0, 0, Width, size.height());
        else if (name == QLatin1String("Right")) edge->setGeometry(size.width() - Width, 0, Width, size.height());
        else if (name == QLatin1String("Bottom")) edge->setGeometry(0, size.height() - Width, size.width(), Width);
        else edge->setGeometry(0, 0, size.width(), Width);
    }
}
