/*
 * Animates up to two arcs and paints them over a background ring. SetFill records start and target
 * and wakes the ticker, whose ticks run Frame: FrameFill advances each amount, then
 * UpdateFillDisplay scales the amounts by _maxFill, places and colours the caps, and asks for a
 * repaint. SetBackground supplies the turn, share and gradient scaling that these steps and
 * paintEvent share.
 */
#include "ui/charts/RadialChart.h"

#include "engine/widgets/Tween.h"
#include "ui/charts/FrameTicker.h"
#include "ui/theme/ChartStyles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Starts and ends with zero slope: 0.25 gives about 0.16, 0.5 gives 0.5.
float SmoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}

RadialChart::RadialChart(QWidget* parent, bool withSecondFill) : QWidget(parent)
{
    _fills[0].fill.emplace();
    if (withSecondFill) _fills[1].fill.emplace();
    for (FillState& f : _fills) f.elapsed = FillAnimationDuration;  // idle
    Gradient1 = RadialChartFill::Gradient{ChartStyles::RingFrom(1), ChartStyles::RingTo(1)};
    Gradient2 = RadialChartFill::Gradient{ChartStyles::RingFrom(2), ChartStyles::RingTo(2)};
    _ticker = FrameTicker::On(this, [this](double dt) { return Frame(dt); });
    SetBackground(0);
}

// The scaling is 2 without a turn, about 0.59 at 45 degrees and 3.41 at -45. Close to 90 it turns
// negative, then jumps back to 2 at 90 itself.
double RadialChart::GradientWidthScalingFor(double zRotation)
{
    // fmod keeps the sign of the turn, as the remainder does.
    return 2 + (std::fmod(zRotation, 90.0) / -45.0) * 1.4142135;
}

void RadialChart::SetBackground(double zRotation, std::optional<double> radialFillAmount)
{
    _backgroundRotation = zRotation;
    _gradientWidthScaling = GradientWidthScalingFor(zRotation);
    // Without an amount the earlier share stays.
    if (radialFillAmount) _maxFill = *radialFillAmount;
    for (FillState& f : _fills)
        if (f.fill) f.fill->WorldRotation = zRotation;
    update();
}

const RadialChartFill* RadialChart::Fill(int k) const
{
    // Counts fills from 1, while SetFill and GradientOf count from 0.
    if (k < 1 || k > 2 || !_fills[k - 1].fill) return nullptr;
    return &*_fills[k - 1].fill;
}

bool RadialChart::IsAnimating() const { return _ticker && _ticker->IsActive(); }

// Replaces the callback too, so an interrupted animation's callback gets no further calls. An
// absent second fill still counts and calls back, but nothing is drawn for it.
void RadialChart::SetFill(int k, float amount, OnFill onFill)
{
    FillState& f = _fills[k];
    f.prev = f.amount;  // a call during an animation restarts it from the fill shown
    f.target = amount;
    f.elapsed = 0;
    f.onFill = std::move(onFill);
    if (_ticker) _ticker->Wake();
}

bool RadialChart::FrameFill(FillState& f, double dt)
{
    const double d = FillAnimationDuration;
    if (d > f.elapsed) {
        // Uses the time before this tick, so the first frame shows the starting amount. Going from
        // 0 to 1 in 0.8 seconds with ticks of 0.4 gives 0, 0.5 and then 1 from the branch below.
        f.amount = f.prev + (f.target - f.prev) * SmoothStep(static_cast<float>(f.elapsed / d));
        // A linear count towards the target, taken before the time grows.
        const float count = static_cast<float>(f.elapsed / d) * f.target;
        f.elapsed += dt;
        if (f.onFill) f.onFill(count);
        return true;
    }
    if (f.amount != f.target) {
        f.amount = f.target;
        if (f.onFill) f.onFill(f.target);
        return true;
    }
    return false;
}

bool RadialChart::Frame(double dt)
{
    bool changed = false;
    // FrameFill stands left of the || so that it runs for both fills; the other way round, a
    // change in the first would stop the second from advancing.
    for (FillState& f : _fills) changed = FrameFill(f, dt) || changed;
    if (changed) UpdateFillDisplay();
    return changed;
}

void RadialChart::UpdateFillDisplay()
{
    bool anyFull = false;
    for (int k = 0; k < 2; ++k) {
        FillState& f = _fills[k];
        if (!f.fill) continue;
        // An amount of 0.5 on a ring with share 0.75 covers 0.375 of the circle.
        const double shown = f.amount * _maxFill;
        f.fill->FillAmount = shown;
        f.fill->SetRadialFill(shown, GradientOf(k), _gradientWidthScaling);
        // Compares the amount before scaling, so a partial ring also counts as full at 1. The
        // exact comparison works because the animation ends by copying the target.
        anyFull = anyFull || f.amount == 1.0f;
    }
    _backgroundShown = !anyFull;
    update();
}

void RadialChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    // The pen is centred on the path, so half the thickness is kept free on each side: a side of
    // 200 and thickness 16 give radius 92 and an outer edge at 100.
    const double radius = (side - Thickness) / 2.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Angles on screen counter-clockwise from three o'clock; arcs start at the top, turned
    // with the background, and run clockwise.
    const double top = 90 + _backgroundRotation;
    // A negative sweep runs clockwise in Qt, so a share of 0.25 is drawn as -90 degrees.
    auto arc = [&](double share) {
        QPainterPath path;
        path.arcMoveTo(ring, top);
        path.arcTo(ring, top, -share * 360);
        return path;
    };
    if (_backgroundShown) {
        p.strokePath(arc(_maxFill), QPen(ChartStyles::RingBackground(), Thickness, Qt::SolidLine, Qt::FlatCap));
    }
    for (int k = 0; k < 2; ++k) {
        const FillState& f = _fills[k];
        if (!f.fill || f.fill->FillAmount <= 0) continue;
        const auto& gradient = GradientOf(k);
        QBrush brush(ChartStyles::RingFrom(k + 1));
        if (gradient) {
            // Across the ring from left to right, as narrow as the caps' colour scaling says.
            const double half = radius / std::max(_gradientWidthScaling, 0.1);
            // The floor of 0.1 in the width keeps the gradient's ends apart and in order when the
            // scaling is zero or negative.
            QLinearGradient g(centre.x() - half, 0, centre.x() + half, 0);
            g.setColorAt(0, gradient->first);
            g.setColorAt(1, gradient->second);
            brush = QBrush(g);
        }
        p.strokePath(arc(f.fill->FillAmount), QPen(brush, Thickness, Qt::SolidLine, Qt::FlatCap));
        for (const RadialChartCap* cap : {&f.fill->ImageStart, &f.fill->ImageEnd}) {
            if (!cap->shown) continue;
            // Turns the cap's angle into one counted from three o'clock. The start cap at -180
            // gives -270, the top; at fill 0.25 the end cap at 90 gives 0, where the clockwise
            // quarter arc ends. The sine is negated because widget y grows downwards.
            const double angle = (cap->zRotation - 90 + _backgroundRotation) * std::numbers::pi / 180.0;
            const QPointF at = centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
            p.setPen(Qt::NoPen);
            // Without a gradient the caps may have no colour of their own and take the arc's plain
            // one.
            p.setBrush(cap->color.isValid() ? cap->color : brush.color());
            p.drawEllipse(at, Thickness / 2.0, Thickness / 2.0);
        }
    }
}
