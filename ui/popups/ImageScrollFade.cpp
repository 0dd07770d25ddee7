/*
 * Sets the alpha of its host image from the position of a scroll view. Awake() looks for the view
 * and the popup's scaler among the parents; Start() has each scroll call Fade() and also schedules
 * one Fade() two frame ends later, so the alpha is set without waiting for a scroll.
 */
#include "ui/popups/ImageScrollFade.h"

#include "engine/core/EngineObject.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QScrollBar>
#include <algorithm>

void ImageScrollFade::Awake()
{
    QObject* host = Host();
    _image = qobject_cast<Image*>(host);
    QWidget* w = host && host->isWidgetType() ? static_cast<QWidget*>(host) : nullptr;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (!_scroll && p != w) _scroll = qobject_cast<ScrollView*>(p);
        if (!_popupScrollScaler) _popupScrollScaler = Engine::GetComponent<PopupScrollScaler>(p);
    }
}

void ImageScrollFade::Start()
{
    if (_scroll) _scroll->onValueChanged.AddListener(this, [this](QPointF) { Fade(); });
    StartTask(UpdateFade());
}

QScrollBar* ImageScrollFade::Bar() const
{
    if (!_scroll) return nullptr;
    return _scroll->Horizontal() ? _scroll->horizontalScrollBar() : _scroll->verticalScrollBar();
}

float ImageScrollFade::AlphaFor(bool horizontal, bool scrollTop, float v, float maxAlpha)
{
    float a = 0;
    // At the start end a vertical view is clear at v = 1, a horizontal one at v = 0. With a cap of
    // 0.25, a vertical start gives 0.1 at v = 0.9 and 0.25 at v = 0.5.
    if (horizontal) a = scrollTop ? v : 1 - v;
    else a = scrollTop ? 1 - v : v;
    return std::min(a, maxAlpha);
}

void ImageScrollFade::Fade()
{
    if (_popupScrollScaler && _popupScrollScaler->IsResizing()) return;
    if (!_image) return;
    QScrollBar* bar = Bar();
    float alpha = 0;
    // A hidden bar or view leaves alpha at 0.
    if (bar && _scroll && bar->isVisibleTo(_scroll) && Engine::ActiveInHierarchy(_scroll)) {
        const bool horizontal = _scroll->Horizontal();
        const float v = horizontal ? _scroll->HorizontalNormalizedPosition() : _scroll->VerticalNormalizedPosition();
        alpha = AlphaFor(horizontal, _isScrollTop, v, _maxAlpha);
    }
    QColor c = _image->Color();
    c.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
    _image->SetColor(c);
}

Task ImageScrollFade::UpdateFade()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    Fade();
}
