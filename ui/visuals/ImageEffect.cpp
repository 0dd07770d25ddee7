/*
 * Waits, then fades the host graphic to its end alpha; a host of another kind stays untouched.
 */
#include "ui/visuals/ImageEffect.h"

void ImageEffect::Start()
{
    _image = qobject_cast<Graphic*>(Host());
    StartTask(Run());
}

Task ImageEffect::Run()
{
    co_await WaitSeconds(_initialDelay);
    if (_image) _image->CrossFadeAlpha(_imageEffectType == Type::FadeIn ? 1.0f : 0.0f, _effectDuration, true);
}
