#pragma once
// The results step of the post-session wizard: the session's score on an animated gauge
// against the trainee's earlier comparable sessions (new best or the recent average), the
// dual-task probe result, the session's achievements, and the baseline improvement with its
// milestones or else a tip. The post-session results are asked once per session: the wizard
// keeps the reply and passes it back in.
#include "engine/core/Behaviour.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "records/ExerciseRecords.h"
#include "records/PostSessionData.h"
#include "records/SessionData.h"
#include "records/TrainingResultsData.h"
#include "training/results/AchievementBoxSmall.h"
#include "ui/charts/ChartGauge.h"
#include "ui/charts/RadialChart.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class TrainingResults : public Behaviour {
public:
    static inline const QString PostSessionEndPoint = QStringLiteral("Account/GetPostSessionResults");

    QPointer<ChartGauge> _scoreRadialChart;
    QPointer<Label> _scoreTitleText, _scoreValueText;
    QString _infoTextScore;  // the score's info text, shown by the info mark
    QPointer<QWidget> _infoMark;
    QPointer<QWidget> _highScoreSection, _avgScoreSection;
    QPointer<Label> _avgScoreValue;
    int _averageSamplecount = 5;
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
    float _improvementMinRate = 0.75f;
    QPointer<CanvasGroup> _landmarkGroup;
    QPointer<Label> _landmarkLeft, _landmarkMiddle, _landmarkRight;
    QPointer<QWidget> _noteSection;
    QPointer<Label> _noteLabel;

    using ReplyCallback = std::function<void(PostSessionData)>;
    void Init(TrainingResultsData trainingData, std::optional<PostSessionData> cachedReply, ReplyCallback callback);
    static std::function<bool(const SessionData&)> SessionFilter(const CurrentExerciseData& exercise);
    void LoadPostSessionData(const PostSessionData& reply, const TrainingResultsData& trainingData, float average,
                             float best, const ReplyCallback& callback);
    void AnimateResults(const TrainingResultsData& trainingData, float average, float previousBest,
                        float currentBaseline, float initialBaseline);

    float Average() const { return _average; }
    float Best() const { return _best; }

private:
    void ShowScore(const TrainingResultsData& data);
    void AnimateScore(const TrainingResultsData& data, float average, float previousBest);
    void AnimateImprovement(float rate);
    float _average = 0, _best = 0;
};
