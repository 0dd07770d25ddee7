/*
 * Turns pointer, enabled and selection changes into one visual state and its colour. The event
 * handlers keep the hover and pressed flags; CurrentState derives the state from them, the
 * interactable flag and FocusSystem, which holds the selection. UpdateTransition then fades the
 * target graphic or, without one, the control's own colour, so it has to run after a change to
 * those inputs.
 */
#include "engine/widgets/Selectable.h"

#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/Tween.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

Selectable::Selectable(QWidget* parent) : QWidget(parent)
{
    FocusSystem::Install();
    setFocusPolicy(Qt::StrongFocus);
    UpdateTransition(true);
}

Selectable::~Selectable()
{
    // The fade's callback captures this control, so it must not outlive it; the selection is
    // dropped for the same reason.
    Tween::StopAll(this);
    if (FocusSystem::Get().CurrentSelected() == this) FocusSystem::Get().ClearSelection();
}

void Selectable::SetInteractable(bool on)
{
    if (_interactable == on) return;
    _interactable = on;
    if (!on) {
        // Drops a press in progress, so the coming release makes no click.
        _pressed = false;
        if (IsSelected()) FocusSystem::Get().ClearSelection();
    }
    UpdateTransition();
    update();
}

bool Selectable::IsInteractable() const { return _interactable && isEnabled(); }

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    UpdateTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _target = graphic;
    UpdateTransition(true);
}

Selectable::State Selectable::CurrentState() const
{
    // First match wins: a selected control under the pointer shows Selected, and Pressed while
    // held down.
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (IsSelected()) return State::Selected;
    if (_hover) return State::Highlighted;
    return State::Normal;
}

bool Selectable::IsSelected() const { return FocusSystem::Get().CurrentSelected() == this; }

void Selectable::Select()
{
    if (!IsInteractable()) return;
    // The old and the new selection's listeners may destroy this control: the focus system says whether it stands.
    if (!FocusSystem::Get().SetSelected(this)) return;
    // The control is already selected at this point; only Qt's keyboard focus is left where it
    // was.
    if (!_keyboardFocusable) return;
    if (QWidget* keys = KeyboardTarget(); keys && !keys->hasFocus()) keys->setFocus(Qt::OtherFocusReason);
}

void Selectable::SetKeyboardFocusable(bool on)
{
    _keyboardFocusable = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (!on && hasFocus()) clearFocus();
}

void Selectable::UpdateTransition(bool instant)
{
    QColor target;
    switch (CurrentState()) {
    case State::Normal: target = _colors.normal; break;
    case State::Highlighted: target = _colors.highlighted; break;
    case State::Pressed: target = _colors.pressed; break;
    case State::Selected: target = _colors.selected; break;
    case State::Disabled: target = _colors.disabled; break;
    }
    const float m = _colors.colorMultiplier;
    // Alpha is scaled too, and each channel stops at 1: with a multiplier of 1.5, 0.6 becomes 0.9
    // and 0.8 becomes 1.
    if (m != 1)
        target = QColor::fromRgbF(std::min(1.0f, target.redF() * m), std::min(1.0f, target.greenF() * m),
                                  std::min(1.0f, target.blueF() * m), std::min(1.0f, target.alphaF() * m));
    const double duration = instant ? 0 : _colors.fadeDuration;
    if (_target) {
        _target->CrossFadeColor(target, duration, true, true);
        return;
    }
    // The first colour has nothing to fade from, so it is taken at once.
    if (!_transitionSet) {
        _transitionSet = true;
        _transition = target;
        return;
    }
    // Starts from the colour reached so far, so a state change in mid-fade makes no jump.
    Tween::Color(this, "transition", _transition, target, duration, true, [this](QColor c) {
        _transition = c;
        update();
    });
}

void Selectable::NotifySelected(bool selected)
{
    UpdateTransition();
    if (selected) OnSelect();
    else OnDeselect();
}

void Selectable::enterEvent(QEnterEvent* event)
{
    // Kept even while not interactable, so a control switched back on under the pointer can show
    // Highlighted at once.
    _hover = true;
    UpdateTransition();
    QWidget::enterEvent(event);
}

void Selectable::leaveEvent(QEvent* event)
{
    _hover = false;
    UpdateTransition();
    QWidget::leaveEvent(event);
}

void Selectable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !IsInteractable()) {
        event->ignore();
        return;
    }
    event->accept();
    // Set before Select, so a transition run by the selection change already sees Pressed.
    _pressed = true;
    Select();
    UpdateTransition();
}

void Selectable::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    _pressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    UpdateTransition();
    update();  // only queues a repaint: a click that destroys the control is after it
    if (inside && IsInteractable()) OnPointerClick();
}

void Selectable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // isEnabled also turns false when a parent is disabled; a press must not survive that.
        if (!isEnabled()) _pressed = false;
        UpdateTransition(true);
    }
    QWidget::changeEvent(event);
}
