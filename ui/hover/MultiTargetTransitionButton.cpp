/*
 * Compares the button's state after each event with the one last applied and, if it differs, fades
 * the new state's colour onto the target graphic and its siblings. The sibling list is gathered
 * once and kept as weak pointers; remembering the applied state keeps an unchanged one from
 * starting another fade.
 */
#include "ui/hover/MultiTargetTransitionButton.h"

#include "ui/theme/ThemePalette.h"
#include "engine/core/EngineObject.h"

#include <QEvent>
#include <algorithm>

MultiTargetTransitionButton::MultiTargetTransitionButton(const QString& text, QWidget* parent) : Button(text, parent) {}

const std::vector<QPointer<Graphic>>& MultiTargetTransitionButton::Graphics()
{
    if (_collected) return _graphics;
    Graphic* target = TargetGraphic();
    QWidget* parent = target ? target->parentWidget() : nullptr;
    if (!parent) return _graphics;
    // Set only once a parent is found, so an earlier call tries again later; graphics added beside
    // the target afterwards are not picked up.
    _collected = true;
    for (Graphic* g : parent->findChildren<Graphic*>())
        if (g->parentWidget() == parent) _graphics.emplace_back(g);
    return _graphics;
}

QColor MultiTargetTransitionButton::StateColor(State state) const
{
    const ColorBlock& c = Colors();
    QColor color = Palette::NoTint();
    switch (state) {
    case State::Highlighted: color = c.highlighted; break;
    case State::Pressed: color = c.pressed; break;
    case State::Disabled: color = c.disabled; break;
    case State::Normal:
    case State::Selected: color = c.normal; break;
    }
    const float m = c.colorMultiplier;
    // Capped at 1: a channel of 0.6 with a multiplier of 2 gives 1, not 1.2.
    return QColor::fromRgbF(std::min(1.0f, color.redF() * m), std::min(1.0f, color.greenF() * m),
                            std::min(1.0f, color.blueF() * m), std::min(1.0f, color.alphaF() * m));
}

void MultiTargetTransitionButton::ColorTween(const QColor& targetColor, bool instant)
{
    if (!TargetGraphic()) return;
    const double duration = instant ? 0 : Colors().fadeDuration;
    for (const auto& g : Graphics())
        if (g) g->CrossFadeColor(targetColor, duration, true, true);
}

void MultiTargetTransitionButton::DoStateTransition(bool instant)
{
    // Returning before _applied is set leaves the state pending for a later event.
    if (!Engine::ActiveInHierarchy(this) || !TargetGraphic()) return;
    const State state = CurrentState();
    _applied = state;
    ColorTween(StateColor(state), instant);
}

bool MultiTargetTransitionButton::event(QEvent* e)
{
    const bool handled = Button::event(e);
    // The base tints only the target; follow every state change with the siblings.
    if (TargetGraphic() && (!_applied || *_applied != CurrentState())) DoStateTransition(!_applied.has_value());
    return handled;
}
