/*
 * Controls the opacity, enabled state and pointer handling of a host widget, and through it the
 * subtree. The setters store a value and call Apply, which writes all three states to the widget,
 * so a direct change to one of them lasts only until the next Apply. OnDestroy removes the group's
 * effect and leaves the widget enabled and open to the pointer.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"

#include <QGraphicsOpacityEffect>
#include <algorithm>

// Reuses the widget's group when it has one, so separate callers share the same state.
CanvasGroup* CanvasGroup::On(QWidget* widget)
{
    if (!widget) return nullptr;
    if (auto* g = Engine::GetComponent<CanvasGroup>(widget)) return g;
    return Engine::AddComponent<CanvasGroup>(widget);
}

QWidget* CanvasGroup::Widget() const
{
    QObject* h = Host();
    return h && h->isWidgetType() ? static_cast<QWidget*>(h) : nullptr;
}

void CanvasGroup::SetAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (qFuzzyCompare(alpha, _alpha)) return;
    _alpha = alpha;
    Apply();
}

void CanvasGroup::SetInteractable(bool on)
{
    if (_interactable == on) return;
    _interactable = on;
    Apply();
}

void CanvasGroup::SetBlocksRaycasts(bool on)
{
    if (_blocksRaycasts == on) return;
    _blocksRaycasts = on;
    Apply();
}

// Includes the widget's own group: 0.5 inside a parent group of 0.5 gives 0.25.
float CanvasGroup::EffectiveAlpha(const QWidget* widget)
{
    float alpha = 1;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* g = Engine::GetComponent<CanvasGroup>(w)) alpha *= g->_alpha;
    return alpha;
}

void CanvasGroup::Awake() { Apply(); }

void CanvasGroup::OnDestroy()
{
    if (QWidget* w = Widget()) {
        if (_effect && w->graphicsEffect() == _effect) w->setGraphicsEffect(nullptr);
        w->setEnabled(true);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

void CanvasGroup::Apply()
{
    QWidget* w = Widget();
    if (!w) return;
    // An opaque group needs no effect: effects render the subtree off screen.
    if (_alpha < 1) {
        // A widget holds one graphics effect and deletes it when another is set, so the group
        // checks that its own is still installed before reusing it.
        if (!_effect || w->graphicsEffect() != _effect) {
            _effect = new QGraphicsOpacityEffect(w);
            w->setGraphicsEffect(_effect);
        }
        _effect->setOpacity(_alpha);
    } else if (_effect && w->graphicsEffect() == _effect) {
        w->setGraphicsEffect(nullptr);  // deletes the effect
    }
    // Disabling a widget disables its whole subtree, which is what a group means.
    w->setEnabled(_interactable);
    w->setAttribute(Qt::WA_TransparentForMouseEvents, !_blocksRaycasts);
    // Must follow the attribute change, because the parent canvas reads that attribute when it
    // rebuilds its mask.
    Canvas::RefreshHitAreaOf(w);
    w->update();
}
