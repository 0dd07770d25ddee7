#pragma once
// Fades a whole group's alpha on hover; with _isSetActive the group is shown for a fade in
// and hidden when a fade out ends.
#include "engine/widgets/CanvasGroup.h"
#include "ui/hover/HoverTransition.h"

#include <QPointer>

class HoverTransitionAlpha : public HoverTransition {
public:
    QPointer<CanvasGroup> _canvasGroup;
    float _groupDefaultAlpha = 0;
    float _groupHoverAlpha = 1;
    bool _isSetActive = false;

    Task ShowHoverEffect(bool isEnter) override;

protected:
    void OnEnable() override;
    void ApplyBlend(bool isEnter, float t) override;

private:
    QObject* GroupObject() const;
};
