#include "ui/charts/RadialChart.h"

#include "engine/widgets/Tween.h"
#include "ui/theme/ThemePalette.h"

#include <QConicalGradient>
#include <QPainter>

#include <algorithm>

RadialChart::RadialChart(QWidget* parent) : QWidget(parent)
{
    RingFrom = Palette::BrandFrom();
    RingTo = Palette::BrandTo();
    TrackColor = Palette::SurfaceAlt();
}

bool RadialChart::IsAnimating() const { return Tween::IsRunning(const_cast<RadialChart*>(this), "fill1"); }

void RadialChart::SetFill1(float amount, std::function<void(float)> onProgress)
{
    const float from = _fill1;
    Tween::Run(
        this, "fill1", FillDuration, true,
        [this, from, amount, onProgress](float t) {
            const float eased = t * t * (3 - 2 * t);
            _fill1 = from + (amount - from) * eased;
            update();
            // The end reports the amount itself, once.
            if (t < 1 && onProgress) onProgress(t * amount);
        },
        [this, amount, onProgress] {
            _fill1 = amount;
            update();
            if (onProgress) onProgress(amount);
        });
}

void RadialChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const QRectF ring((width() - side) / 2.0 + Thickness / 2.0, (height() - side) / 2.0 + Thickness / 2.0,
                      side - Thickness, side - Thickness);
    p.setPen(QPen(TrackColor, Thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(ring);
    const float fill = std::clamp(_fill1, 0.0f, 1.0f);
    if (fill <= 0) return;
    QConicalGradient gradient(ring.center(), 90);
    // The gradient turns counter-clockwise; the ring fills clockwise from the top.
    gradient.setColorAt(0, RingTo);
    gradient.setColorAt(1, RingFrom);
    p.setPen(QPen(QBrush(gradient), Thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, 90 * 16, static_cast<int>(-fill * 360 * 16));
}
