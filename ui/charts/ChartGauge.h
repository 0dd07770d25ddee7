#pragma once
// A stepped gauge: a row of steps along an arc (or a bar) coloured by a gradient up to the
// filled step. SetFill animates to a new fill over one second of unscaled time with a smooth
// step and reports every step it passes, then once more as the last call.
#include <QColor>
#include <QWidget>

#include <functional>

class ChartGauge : public QWidget {
public:
    enum class Shape { Arc, Bar };
    using StepCallback = std::function<void(float position, bool isLast)>;

    explicit ChartGauge(QWidget* parent = nullptr, int steps = 24, Shape shape = Shape::Arc);

    // amount 0..1: the target step is floor(steps x amount), at most the step count. Each
    // passed step reports its position (index / (steps - 1)); `true` marks the last call.
    void SetFill(float amount, StepCallback onStep = {}, bool animate = true);

    int Steps() const { return _steps; }
    int ShownSteps() const { return _shown; }
    int TargetStep() const { return _target; }
    bool IsAnimating() const;
    static constexpr double FillSeconds = 1.0;

    QColor GradientFrom, GradientTo, EmptyColor;
    int Thickness = 14;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    float Position(int index) const { return _steps > 1 ? float(index) / float(_steps - 1) : 1.0f; }
    void ShowStep(int shown, const StepCallback& onStep);

    int _steps;
    Shape _shape;
    int _shown = 0;  // steps coloured now
    int _target = 0;
};
