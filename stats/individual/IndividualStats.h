#pragma once
// The trainee's individual session page: one past session in detail (name, targets,
// duration, date; scores; achievements; a radar and three meters of the trial classes; the
// response-time curve with one class highlighted and its mean; the answers given with the
// session). The session picker above it (SelectSession) chooses which session, counted from
// 1; the service counts from 0. Only the latest request's reply is shown. The page reads the
// trainee's sessions and answers through SessionGraphStorePort.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "records/IndividualStatRecords.h"
#include "stats/individual/IndividualStatsQuestionnaireBlock.h"
#include "stats/individual/PopulateGraphResponseTime.h"
#include "stats/individual/SelectSession.h"
#include "stats/individual/TrialSuccessMeter.h"

#include <QPointer>
#include <array>
#include <vector>

class AchievementBox;
class CustomRadarGraph;
class IndividualStats;

struct IndividualStatsView {
    QPointer<QWidget> root, content;
    QPointer<QWidget> emptyState;  // no session to show
    QPointer<Label> _loader;
    QPointer<Label> _infoName, _infoTargets, _infoDuration, _infoDate;
    QPointer<QWidget> _statsContainer;
    QPointer<Label> _statsScore, _statsConsistencyScore, _statsFastestSuccess, _statsLowestFailure;
    QPointer<QWidget> _altStatsContainer;
    QPointer<Label> _altStatsScore, _altStatsConsistencyScore, _altStatsFastestSuccess, _altStatsLowestFailure;
    std::vector<QPointer<AchievementBox>> _achievementBoxes;
    QPointer<QWidget> _questionnaireSection, _questionnaireBlockContainer;
    QPointer<Label> _questionnaireNoQuestions;
    QPointer<CustomRadarGraph> _radarGraph;
    std::array<TrialSuccessMeterView, 3> meters;  // perfect trials, near misses, significant misses
    PopulateGraphResponseTimeView graph;
    QPointer<Toggle> _perfectTrialsToggle, _nearMissesToggle, _significantMissesToggle;
    QPointer<Label> _averageResponseText;
    SelectSessionView picker;

    static constexpr int AchievementBoxes = 3;
    // Builds the page as the whole content of host; the picker's panel floats on popupLayer
    // (none: on the page).
    static IndividualStats* Create(QWidget* host, QWidget* popupLayer = nullptr);
};

class IndividualStats : public Behaviour {
    Q_OBJECT
public:
    explicit IndividualStats(IndividualStatsView built);
    const IndividualStatsView view;

    QPointer<PopulateGraphResponseTime> _graphResponseTime;
    std::array<QPointer<TrialSuccessMeter>, 3> _trialSuccessMeters;
    QPointer<SelectSession> selectSession;
    std::vector<QPointer<IndividualStatsQuestionnaireBlock>> _blocks;
    ColorGradient _selectRangeGradient;

    int _totalRequestCount = 0;
    std::vector<int> _perfectTrials, _nearMisses, _significantMisses;
    QString _averageResponseDefaultStr;
    QString _avgResponseStrDefault, _avgResponseStrPerfectTrial, _avgResponseStrNearMiss, _avgResponseStrSignificantMiss;
    bool _isFirstLoad = true;
    int shownSession = 0;  // the user's number of the session shown; 0 before the first

    // Loads and shows session `sessionNumber` (from 1); below 1 there is nothing to ask for and
    // the page says so.
    void GetSessionStats(int sessionNumber);
    void AddPointsToHomeGraph(const std::vector<float>& points, double min, double max);
    void FilterResponseTimegraph();
    // Shows a reply that belongs to the latest request.
    void Show(const IndividualStatData& data, int sessionNumber);
    bool HasQuestionnaireResults() const;

private:
    static Task Load(QPointer<IndividualStats> page, int sessionNumber, int request);
    void Received(int request);
    void FillQuestionnaire(int sessionNumber);
    void ShowEmpty();
};
