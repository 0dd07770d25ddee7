#include "ui/charts/ChartGauge.h"

#include "engine/widgets/Tween.h"
#include "ui/charts/FrameTicker.h"
#include "ui/theme/ChartStyles.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ChartGauge::ChartGauge(QWidget* parent, int steps) : QWidget(parent), _numberOfSteps(std::max(steps, 1))
{
    MeterBaseColor = ChartStyles::GaugeBase();
    GradientFrom = ChartStyles::GaugeFrom();
    GradientTo = ChartStyles::GaugeTo();
    _ticker = FrameTicker::On(this, [this](double dt) { return Frame(dt); });
    SetupSteps();
}

float ChartGauge::Position(int index) const
{
    return _numberOfSteps > 1 ? float(index) / float(_numberOfSteps - 1) : 1.0f;
}

void ChartGauge::SetupSteps()
{
    if (!_gaugeStep) {
        qCritical().noquote() << "Missing GaugeStep";
        return;
    }
    _steps.assign(static_cast<std::size_t>(_numberOfSteps), *_gaugeStep);
    _lit.assign(_steps.size(), false);
    for (int i = 0; i < _numberOfSteps; ++i) SetupStep(_steps[static_cast<std::size_t>(i)], i);
    update();
}

void ChartGauge::SetupStep(GaugeStep& step, int) { step.SetColor(MeterBaseColor); }

void ChartGauge::Light(int index)
{
    if (index < 0 || index >= static_cast<int>(_steps.size())) return;
    _steps[static_cast<std::size_t>(index)].SetColor(Tween::Lerp(GradientFrom, GradientTo, Position(index)));
    _lit[static_cast<std::size_t>(index)] = true;
}

bool ChartGauge::IsLit(int index) const
{
    return index >= 0 && index < static_cast<int>(_lit.size()) && _lit[static_cast<std::size_t>(index)];
}

int ChartGauge::ShownSteps() const { return static_cast<int>(std::count(_lit.begin(), _lit.end(), true)); }

void ChartGauge::SetFill(float amount, StepCallback onStep, bool isPlayAnimation)
{
    if (!_gaugeStep) {
        SetupSteps();  // logs
        return;
    }
    SetupSteps();
    const int steps = _numberOfSteps;
    _currentStep = static_cast<int>(std::floor(_fillAmount * steps));
    _fillAmount = std::isfinite(amount) ? std::max(0.0f, amount) : 0.0f;
    _targetStep = std::min(steps, static_cast<int>(std::floor(steps * _fillAmount)));
    _currentStep = std::min(_currentStep, steps);
    // The rebuilt steps below both fills were lit before: they show again at once, without a call.
    for (int j = 0; j < std::min(_currentStep, _targetStep); ++j) Light(j);
    _onStep = std::move(onStep);
    _playAnimation = isPlayAnimation;
    _lastStepShown = std::min(steps - 1, _currentStep);
    _elapsedTimeSinceStart = 0;
    _calledBack = false;
    if (_ticker) _ticker->Wake();
}

bool ChartGauge::Frame(double dt)
{
    if (_elapsedTimeSinceStart >= 1) return false;
    _elapsedTimeSinceStart += _playAnimation ? dt : 1.0;
    // In double: a float smooth step reaches 1 a few frames' rounding before the second is over.
    const double t = std::min(1.0, _elapsedTimeSinceStart);
    const double s = t * t * (3 - 2 * t);
    const int reached = static_cast<int>(_currentStep + (_targetStep - _currentStep) * s);
    const bool finished = _elapsedTimeSinceStart >= 1;
    // The callback may set a new fill: work on copies of what this frame lights.
    const StepCallback onStep = _onStep;
    const int from = _lastStepShown;
    _lastStepShown = reached;
    for (int j = from; j < reached; ++j) {
        Light(j);
        _calledBack = _calledBack || finished;
        if (onStep) onStep(Position(j), finished);
    }
    update();
    if (finished && !_calledBack && onStep) {
        // Nothing new was lit in the last frame (a fill no higher than the one before, or the
        // last step reached just early): the end still calls back once, finished.
        _calledBack = true;
        onStep(_targetStep > 0 ? Position(_targetStep - 1) : 0.0f, true);
    }
    return _elapsedTimeSinceStart < 1;
}

void ChartGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal gap = 3;
    const int n = static_cast<int>(_steps.size());
    if (n == 0) return;
    const qreal w = (width() - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) {
        QPainterPath path;
        path.addRoundedRect(QRectF(i * (w + gap), 0, w, height()), 3, 3);
        p.fillPath(path, _steps[static_cast<std::size_t>(i)].Color());
    }
}
