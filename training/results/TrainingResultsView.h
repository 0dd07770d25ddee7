#pragma once
// The results step's widgets, as Create builds them into `host`: the score card (gauge with the
// value or the fraction, new best or average), the dual-task probe bar, the improvement ring
// with its milestones or the tip note, and a row of achievement badges. Sections start hidden
// where the data decides. The TrainingResults controller is made from a built view and holds
// it, so none of them is null while the step lives.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/achievements/AchievementBoxSmall.h"
#include "ui/charts/ChartGauge.h"
#include "ui/charts/RadialChartGauge.h"
#include "ui/charts/RadialChart.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TrainingResults;

struct TrainingResultsView {
    QPointer<RadialChartGauge> _scoreRadialChart;
    QPointer<Label> _scoreTitleText, _scoreValueText;
    QPointer<Image> _infoMark;
    QPointer<QWidget> _highScoreSection, _avgScoreSection;
    QPointer<Label> _avgScoreValue;
    QPointer<QWidget> _scoreFractionSection;
    QPointer<Label> _scoreFractionTop, _scoreFractionBottom;
    QPointer<ChartGauge> _vxtaChart;
    QPointer<QWidget> _vxtaSection;
    QPointer<Label> _vxtaValue;
    QPointer<QWidget> _achievementSection;
    std::vector<QPointer<AchievementBoxSmall>> _achievementBoxes;
    QPointer<QWidget> _improvementSection;
    QPointer<RadialChart> _improvementRadialChart;
    QPointer<Label> _improvementValueText;
    QPointer<Label> _landmarkLeft, _landmarkMiddle, _landmarkRight;
    QPointer<QWidget> _noteSection;
    QPointer<Label> _noteLabel;

    // Builds the step into host and attaches its controller there.
    static TrainingResults* Create(QWidget* host);
};
