#include "ui/charts/ChartGauge.h"

#include "engine/widgets/Tween.h"
#include "ui/theme/ThemePalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ChartGauge::ChartGauge(QWidget* parent, int steps, Shape shape)
    : QWidget(parent),
      _steps(std::max(steps, 1)),
      _shape(shape)
{
    GradientFrom = Palette::Accent();
    GradientTo = Palette::Success();
    EmptyColor = Palette::SurfaceAlt();
}

QSize ChartGauge::sizeHint() const { return _shape == Shape::Arc ? QSize(220, 220) : QSize(240, 18); }

bool ChartGauge::IsAnimating() const { return Tween::IsRunning(const_cast<ChartGauge*>(this), "fill"); }

void ChartGauge::ShowStep(int shown, const StepCallback& onStep)
{
    // Every step between the one shown and the new one is passed and reported once.
    const int direction = shown > _shown ? 1 : -1;
    while (_shown != shown) {
        const int index = direction > 0 ? _shown : _shown - 1;
        _shown += direction;
        if (onStep) onStep(Position(index), false);
    }
    update();
}

void ChartGauge::SetFill(float amount, StepCallback onStep, bool animate)
{
    const float clamped = std::isfinite(amount) ? std::max(0.0f, amount) : 0.0f;
    _target = std::min(_steps, static_cast<int>(std::floor(static_cast<float>(_steps) * clamped)));
    const int from = _shown;
    const int target = _target;
    auto finish = [this, target, onStep] {
        ShowStep(target, onStep);
        if (onStep) onStep(target > 0 ? Position(target - 1) : 0.0f, true);
    };
    if (!animate) {
        Tween::Stop(this, "fill");
        finish();
        return;
    }
    Tween::Run(
        this, "fill", FillSeconds, true,
        [this, from, target, onStep](float t) {
            const float eased = t * t * (3 - 2 * t);
            ShowStep(from + static_cast<int>(std::floor(static_cast<float>(target - from) * eased)), onStep);
        },
        finish);
}

void ChartGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    auto colourOf = [this](int i) {
        return i < _shown ? Tween::Lerp(GradientFrom, GradientTo, Position(i)) : EmptyColor;
    };
    if (_shape == Shape::Bar) {
        const qreal gap = 3;
        const qreal w = (width() - gap * (_steps - 1)) / _steps;
        for (int i = 0; i < _steps; ++i) {
            QPainterPath path;
            path.addRoundedRect(QRectF(i * (w + gap), 0, w, height()), 3, 3);
            p.fillPath(path, colourOf(i));
        }
        return;
    }
    // 270 degrees from the lower left, clockwise, with a small gap between steps.
    const int side = std::min(width(), height());
    const QRectF ring((width() - side) / 2.0 + Thickness / 2.0, (height() - side) / 2.0 + Thickness / 2.0,
                      side - Thickness, side - Thickness);
    const qreal sweep = 270.0 / _steps;
    for (int i = 0; i < _steps; ++i) {
        QPen pen(colourOf(i), Thickness, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        const qreal start = 225.0 - i * sweep;
        p.drawArc(ring, static_cast<int>(start * 16), static_cast<int>(-(sweep - 2.0) * 16));
    }
}
