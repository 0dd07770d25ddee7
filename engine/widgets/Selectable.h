#pragma once
// The base of controls: interactable state, the focused (selected) state through
// FocusSystem, and colour-block transitions. The transition tints a target graphic when one
// is set; otherwise the control draws itself in TransitionColor().
#include "engine/widgets/Palette.h"
#include "engine/widgets/Graphic.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

struct ColorBlock {
    QColor normal = Palette::NoTint();
    QColor highlighted = Palette::TintHighlighted();
    QColor pressed = Palette::TintPressed();
    QColor selected = Palette::TintHighlighted();
    QColor disabled = Palette::TintDisabled();
    float colorMultiplier = 1;
    double fadeDuration = 0.1;  // unscaled seconds
};

class Selectable : public QWidget {
    Q_OBJECT
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    explicit Selectable(QWidget* parent = nullptr);
    ~Selectable() override;

    // Own flag; the control is interactable when this holds and no group or parent disables it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const { return _target; }
    QColor TransitionColor() const { return _transition; }

    State CurrentState() const;
    bool IsPointerInside() const { return _hover; }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const;
    // Selects the control and gives it Qt's keyboard focus, so keys typed next reach it.
    void Select();
    // The widget that takes the keyboard for this control (the editor inside a field).
    virtual QWidget* KeyboardTarget() { return this; }
    // A control that is only ever pressed with the pointer (while something else owns the
    // keys) never takes the keyboard focus, neither from the window nor from a press.
    void SetKeyboardFocusable(bool on);
    bool KeyboardFocusable() const { return _keyboardFocusable; }

    // FocusSystem notices.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A press that ended inside the control.
    virtual void OnPointerClick() {}
    void UpdateTransition(bool instant = false);

private:
    friend class FocusSystem;
    void NotifySelected(bool selected);
    ColorBlock _colors;
    QPointer<Graphic> _target;
    QColor _transition;
    bool _interactable = true;
    bool _hover = false;
    bool _pressed = false;
    bool _transitionSet = false;
    bool _keyboardFocusable = true;
};
