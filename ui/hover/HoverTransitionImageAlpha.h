#pragma once
// Fades one image's alpha on hover; its red, green and blue stay.
#include "engine/widgets/Image.h"
#include "ui/hover/HoverTransition.h"

#include <QPointer>

class HoverTransitionImageAlpha : public HoverTransition {
public:
    QPointer<Image> _image;
    float _defaultAlpha = 0;
    float _hoverAlpha = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyBlend(bool isEnter, float t) override;

private:
    void SetAlpha(float alpha);
};
