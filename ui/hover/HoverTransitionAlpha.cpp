/*
 * Fades a canvas group between two alphas and can keep its object switched off outside the hover,
 * wrapping the base fade for that.
 */
#include "ui/hover/HoverTransitionAlpha.h"

#include "engine/core/EngineObject.h"

QObject* HoverTransitionAlpha::GroupObject() const { return _canvasGroup ? _canvasGroup->Host() : nullptr; }

void HoverTransitionAlpha::OnEnable()
{
    HoverTransition::OnEnable();
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(_groupDefaultAlpha);
    // Hiding our own object would switch this component off with it.
    if (_isSetActive && GroupObject() != Host()) Engine::SetActive(GroupObject(), false);
}

Task HoverTransitionAlpha::ShowHoverEffect(bool isEnter)
{
    // The group may be destroyed while the fade is waiting, so it is held by a pointer that then
    // becomes null.
    QPointer<QObject> group = GroupObject();
    // Switched on before the fade, as an inactive group would not show it.
    if (_isSetActive && group) Engine::SetActive(group, true);
    co_await HoverTransition::ShowHoverEffect(isEnter);
    if (_isSetActive && !isEnter && group && group != Host()) Engine::SetActive(group, false);
}

void HoverTransitionAlpha::ApplyBlend(bool isEnter, float t)
{
    if (!_canvasGroup) return;
    const float from = isEnter ? _groupDefaultAlpha : _groupHoverAlpha;
    const float to = isEnter ? _groupHoverAlpha : _groupDefaultAlpha;
    // From 0.2 to 1, t 0.5 gives 0.6.
    _canvasGroup->SetAlpha(from + (to - from) * t);
}
