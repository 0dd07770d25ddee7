/*
 * Shows a dot's state by fading its graphics and hands button clicks to a callback with the dot's
 * index. OnEnable wires the button and fades an inactive dot out again.
 */
#include "ui/steps/StepCircle.h"

void StepCircle::OnEnable()
{
    if (_button) {
        // Wired once however often the dot is enabled.
        if (_clickListener) _button->onClick.RemoveListener(_clickListener);
        // Callback and index are read at the click, so a later Init needs no new wiring.
        _clickListener = _button->onClick.AddListener(this, [this] {
            if (_onClick) _onClick(_index);
        });
    }
    if (!_isActive) {
        if (_dot) _dot->CrossFadeAlpha(0, 0, true);
        if (_dotShadow) _dotShadow->CrossFadeAlpha(0, 0, true);
    }
}

void StepCircle::Init(int index, std::function<void(int)> onClick)
{
    _index = index;
    _onClick = std::move(onClick);
    if (_button) _button->SetInteractable(static_cast<bool>(_onClick));
}

void StepCircle::SetActive(bool isActive, float fadeDuration)
{
    _isActive = isActive;
    const float alpha = isActive ? 1 : 0;
    if (_dot) _dot->CrossFadeAlpha(alpha, fadeDuration, true);
    if (_dotShadow) _dotShadow->CrossFadeAlpha(alpha, fadeDuration, true);
}
