#pragma once
// A gauge of equal steps in a row that light up one after the other in the colours of a
// gradient. SetFill rebuilds the steps, lights those below both the old and the new fill at
// once, and lights the rest up to floor(steps x amount) over one second of real time with a
// smooth step (or in the next frame without animation), calling back per lit step with its
// position (index / (steps - 1)) and whether the animation has finished. A fill that lights
// nothing new still calls back once, finished.
#include "ui/charts/GaugeStep.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class FrameTicker;

class ChartGauge : public QWidget {
public:
    using StepCallback = std::function<void(float position, bool finished)>;

    explicit ChartGauge(QWidget* parent = nullptr, int steps = 25);

    void SetFill(float amount, StepCallback onStep = {}, bool isPlayAnimation = true);
    void SetupSteps();
    // No template: SetupSteps logs "Missing GaugeStep" and changes nothing.
    void SetStepTemplate(std::optional<GaugeStep> step) { _gaugeStep = std::move(step); }

    int Steps() const { return _numberOfSteps; }
    void SetSteps(int steps) { _numberOfSteps = std::max(steps, 1); }
    int ShownSteps() const;  // lit steps
    int TargetStep() const { return _targetStep; }
    const std::vector<GaugeStep>& StepList() const { return _steps; }
    bool IsAnimating() const { return _elapsedTimeSinceStart < 1; }

    QColor MeterBaseColor;
    QColor GradientFrom, GradientTo;
    int Thickness = 14;

    QSize sizeHint() const override { return {240, 18}; }

protected:
    virtual void SetupStep(GaugeStep& step, int index);
    void paintEvent(QPaintEvent*) override;
    bool IsLit(int index) const;

private:
    bool Frame(double dt);
    void Light(int index);
    float Position(int index) const;

    std::optional<GaugeStep> _gaugeStep = GaugeStep{};
    int _numberOfSteps;
    float _fillAmount = 0;
    std::vector<GaugeStep> _steps;
    std::vector<bool> _lit;
    int _currentStep = 0, _targetStep = 0, _lastStepShown = 0;
    double _elapsedTimeSinceStart = 1;
    bool _playAnimation = true;
    bool _calledBack = false;  // the finished call was made
    StepCallback _onStep;
    QPointer<FrameTicker> _ticker;
};
