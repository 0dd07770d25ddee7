#pragma once
// The results step of the post-session wizard: the session's score on an animated gauge
// against the trainee's earlier comparable sessions (new best or the recent average), the
// dual-task probe result, the session's achievements, and the baseline improvement with its
// milestones or else a tip. The post-session results are asked once per session: the wizard
// keeps the reply and passes it back in.
#include "engine/core/Behaviour.h"
#include "records/ExerciseRecords.h"
#include "records/PostSessionData.h"
#include "records/SessionData.h"
#include "records/TrainingResultsData.h"
#include "training/results/TrainingResultsView.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class IApiDataStore;

class TrainingResults : public Behaviour {
public:
    static inline const QString PostSessionEndPoint = QStringLiteral("Account/GetPostSessionResults");

    // The step's widgets come built (TrainingResultsView::Create), so none is null.
    explicit TrainingResults(TrainingResultsView built);

    // The step's widgets; the controller holds them for as long as it lives.
    const TrainingResultsView view;
    QString _infoTextScore = QStringLiteral(
        "Your speed threshold: the ball speed at which you track the targets correctly about half of the time.");
    int _averageSamplecount = 5;
    float _improvementMinRate = 0.75f;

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
    // The post-session results, handed to this step while it lives, else to the wizard.
    static Task AskResults(QPointer<TrainingResults> step, IApiDataStore* api, QString json,
                           TrainingResultsData trainingData, float average, float best, ReplyCallback callback);
    void ShowScore(const TrainingResultsData& data);
    void AnimateScore(const TrainingResultsData& data, float average, float previousBest);
    void AnimateImprovement(float rate);
    float _average = 0, _best = 0;
    bool _pastKnown = true;  // the past sessions were read: the average and the best are theirs
};
