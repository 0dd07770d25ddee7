#pragma once
// A ring with up to two animated arc fills, each with round end caps coloured from its
// two-colour gradient, over a background ring that disappears while a present fill is full.
// SetFill1 and SetFill2 ease the shown fill to the amount over FillAnimationDuration seconds of
// real time with a smooth step; the callback counts linearly from the start towards the amount
// each frame, then gets the amount itself once at the end.
#include "ui/charts/RadialChartFill.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FrameTicker;

class RadialChart : public QWidget {
public:
    using OnFill = std::function<void(float)>;

    explicit RadialChart(QWidget* parent = nullptr, bool withSecondFill = false);

    void SetFill1(float amount, OnFill onFill = {}) { SetFill(0, amount, std::move(onFill)); }
    void SetFill2(float amount, OnFill onFill = {}) { SetFill(1, amount, std::move(onFill)); }
    float Fill1() const { return _fills[0].amount; }
    float Fill2() const { return _fills[1].amount; }
    bool IsAnimating() const;
    bool IsBackgroundShown() const { return _backgroundShown; }
    const RadialChartFill* Fill(int k) const;  // k 1 or 2; null when absent

    // The background ring's turn about z (degrees) and, for a partial radial ring, its fill
    // amount: the caps' colour scaling follows the turn, a complete arc the ring's share.
    void SetBackground(double zRotation, std::optional<double> radialFillAmount = std::nullopt);
    static double GradientWidthScalingFor(double zRotation);
    double GradientWidthScaling() const { return _gradientWidthScaling; }
    double MaxFill() const { return _maxFill; }

    double FillAnimationDuration = 0.8;
    std::optional<RadialChartFill::Gradient> Gradient1, Gradient2;
    int Thickness = 16;

    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct FillState {
        std::optional<RadialChartFill> fill;
        float amount = 0, prev = 0, target = 0;
        double elapsed = 0;
        OnFill onFill;
    };
    void SetFill(int k, float amount, OnFill onFill);
    bool Frame(double dt);
    bool FrameFill(FillState& f, double dt);
    void UpdateFillDisplay();
    const std::optional<RadialChartFill::Gradient>& GradientOf(int k) const { return k == 0 ? Gradient1 : Gradient2; }

    FillState _fills[2];
    bool _backgroundShown = true;
    double _backgroundRotation = 0;
    double _gradientWidthScaling = 2;
    double _maxFill = 1;
    QPointer<FrameTicker> _ticker;
};
