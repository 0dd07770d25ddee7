#pragma once
// The soft shadow at one end of a scroll area that hints at more content beyond that end.
// It follows the scroll position and keeps still while its popup is being fitted.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

#include <QPointer>

class PopupScrollScaler;
class QScrollBar;

class ImageScrollFade : public Behaviour {
public:
    bool _isScrollTop = false;  // the start end: top of a vertical view, left of a horizontal one
    float _maxAlpha = 0.25f;
    QPointer<ScrollView> _scroll;  // the nearest scroll view above when unset

    void Fade();
    Task UpdateFade();
    // The alpha for a bar position (0..1), as Fade() computes it.
    static float AlphaFor(bool horizontal, bool scrollTop, float position, float maxAlpha);

protected:
    void Awake() override;
    void Start() override;

private:
    QScrollBar* Bar() const;
    QPointer<Image> _image;
    QPointer<PopupScrollScaler> _popupScrollScaler;
};
