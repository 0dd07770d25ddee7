/*
 * Loads one past session and spreads its record over the page's labels, achievement boxes, radar,
 * meters and response curve. GetSessionStats numbers the request, Load waits for the reply and
 * drops it if the number has moved on, and Show does the filling. Show stores the class positions
 * and mean texts before it calls FilterResponseTimegraph, which reads them and also runs as the
 * toggles' listener. The questionnaire part joins three records from the store: the session's ID,
 * its answers and the questions they belong to.
 */
#include "stats/individual/IndividualStats.h"

#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "stats/individual/IndividualStatsText.h"
#include "stats/session/EadAnswerText.h"
#include "stats/session/SessionGraphStore.h"
#include "ui/achievements/AchievementBox.h"
#include "ui/charts/CustomRadarGraph.h"
#include "ui/theme/SessionDetailStyles.h"

#include <QLayout>
#include <algorithm>
#include <cmath>

IndividualStats::IndividualStats(IndividualStatsView built) : view(std::move(built))
{
    _selectRangeGradient = {SessionDetailStyles::RangeLow(), SessionDetailStyles::RangeHigh()};
    // The listener ignores the value it is given, because the filter reads the state of all three
    // toggles itself.
    for (Toggle* toggle : {view._perfectTrialsToggle.data(), view._nearMissesToggle.data(), view._significantMissesToggle.data()})
        if (toggle) toggle->onValueChanged.AddListener(this, [this](bool) { FilterResponseTimegraph(); });
    // The label's built text is the pattern from which WithMean makes each later text. It has to
    // be taken here, before Show overwrites the label with a filled-in one.
    if (_averageResponseDefaultStr.isEmpty() && view._averageResponseText)
        _averageResponseDefaultStr = view._averageResponseText->Text();
    // The choice between the two score layouts is made once, while the page is built. Show fills
    // the labels of both layouts but does not switch the containers.
    if (HasQuestionnaireResults()) {
        Engine::SetActive(view._altStatsContainer, true);
        Engine::SetActive(view._questionnaireSection, true);
        Engine::SetActive(view._statsContainer, false);
    } else {
        Engine::SetActive(view._altStatsContainer, false);
        Engine::SetActive(view._questionnaireSection, false);
        Engine::SetActive(view._statsContainer, true);
    }
}

// A missing result record and one with an empty question list both count as having no
// questionnaire.
bool IndividualStats::HasQuestionnaireResults() const
{
    const AllEadResult* results = EadAnswerText::Results(SessionGraphStorePort::Get().EadResults());
    return results && !results->Questions.empty();
}

void IndividualStats::AddPointsToHomeGraph(const std::vector<float>& points, double min, double max)
{
    if (_graphResponseTime) _graphResponseTime->AddPoints(points, min, max);
}

void IndividualStats::ShowEmpty()
{
    // The loader has to go off here too: a request overtaken by this call is dropped in Load
    // before it reaches Received.
    Engine::SetActive(view._loader, false);
    Engine::SetActive(view.content, false);
    Engine::SetActive(view.emptyState, true);
}

void IndividualStats::GetSessionStats(int sessionNumber)
{
    // Without a session there is nothing to ask for.
    if (sessionNumber < 1) {
        // Counting up without sending anything makes a reply still on its way outdated; otherwise
        // it would replace the empty state with the earlier session.
        ++_totalRequestCount;
        ShowEmpty();
        return;
    }
    Engine::SetActive(view._loader, true);
    const int request = ++_totalRequestCount;
    Task load = Load(this, sessionNumber, request);
    SessionGraphStore& store = SessionGraphStorePort::Get();
    // The request outlives the page on the data store; its reply finds the page or nothing.
    if (store.RunsTasks()) store.RunTask(std::move(load));
    else StartTask(std::move(load));
}

// Static, with the page held in a QPointer copied into the coroutine, so the page may be destroyed
// while the request is waiting. After the await, nothing of the page may be touched before that
// pointer is tested.
Task IndividualStats::Load(QPointer<IndividualStats> page, int sessionNumber, int request)
{
    ApiResult<IndividualStatInfo> reply = co_await APIUtils::Get<IndividualStatInfo>(
        QStringLiteral("Account/GetIndividualSessionData&sessionNumber=") + QString::number(sessionNumber - 1));
    // With requests 4 and 5 both out, reply 4 finds the count at 5 and leaves here. The loader
    // then stays on until reply 5 arrives.
    if (!page || request != page->_totalRequestCount) co_return;  // a later load is running
    // The loader goes off before the reply is judged, so a failed request also ends the waiting.
    // In that case the page keeps what it showed before, and shownSession keeps its number.
    page->Received(request);
    if (!reply || !reply.Value().IsSuccess() || !reply.Value().Data) co_return;
    page->Show(*reply.Value().Data, sessionNumber);
}

void IndividualStats::Received(int) { Engine::SetActive(view._loader, false); }

// Parts absent from the record are replaced by default-constructed ones, so the labels are
// rewritten for every reply and no value of the previous session stays behind.
void IndividualStats::Show(const IndividualStatData& data, int sessionNumber)
{
    const bool answers = HasQuestionnaireResults();
    shownSession = sessionNumber;
    Engine::SetActive(view.emptyState, false);
    Engine::SetActive(view.content, true);
    // These labels are switched on by the first reply; later replies only change their texts.
    if (_isFirstLoad) {
        for (Label* label : {view._infoName.data(), view._infoTargets.data(), view._infoDuration.data(), view._infoDate.data()})
            Engine::SetActive(label, true);
        if (answers) {
            Engine::SetActive(view._altStatsScore, true);
            Engine::SetActive(view._altStatsConsistencyScore, true);
        }
        _isFirstLoad = false;
    }
    // The loop runs over the boxes, not the achievements: with three boxes and two achievements
    // the third box is hidden, and a fourth achievement would not be shown.
    for (std::size_t i = 0; i < view._achievementBoxes.size(); ++i)
        if (AchievementBox* box = view._achievementBoxes[i]) {
            if (i < data.Achievements.size()) box->Show(data.Achievements[i]);
            else box->Hide();
        }
    if (answers) FillQuestionnaire(sessionNumber);

    using namespace IndividualStatsText;
    const IndividualStatSessionInfo info = data.Info.value_or(IndividualStatSessionInfo{});
    view._infoDate->SetText(DateLine(info));
    view._infoName->SetText(info.Name);
    view._infoDuration->SetText(Duration(info.Duration));
    view._infoTargets->SetText(Targets(info.Targets));

    const IndividualStat stats = data.Stats.value_or(IndividualStat{});
    view._statsScore->SetText(AtMostTwoDecimals(stats.Score));
    view._statsConsistencyScore->SetText(AtMostTwoDecimals(stats.ConsistencyScore) + QLatin1Char('%'));
    view._statsFastestSuccess->SetText(AtMostTwoDecimals(stats.FastestSuccess));
    view._statsLowestFailure->SetText(AtMostTwoDecimals(stats.LowestFailure));
    view._altStatsScore->SetText(QStringLiteral("Score: <b>") + AtMostTwoDecimals(stats.Score) + QStringLiteral("</b>"));
    view._altStatsConsistencyScore->SetText(QStringLiteral("Consistency Score: <b>") +
                                            AtMostTwoDecimals(stats.ConsistencyScore) + QStringLiteral("%</b>"));
    view._altStatsFastestSuccess->SetText(AtMostTwoDecimals(stats.FastestSuccess));
    view._altStatsLowestFailure->SetText(AtMostTwoDecimals(stats.LowestFailure));

    const Spider spider = data.Spider.value_or(Spider{});
    if (view._radarGraph)
        view._radarGraph->Init({{QStringLiteral("PTHigh"), spider.PerfectTrial.High},
                                {QStringLiteral("PTThreshold"), spider.PerfectTrial.Threshold},
                                {QStringLiteral("PTLow"), spider.PerfectTrial.Low},
                                {QStringLiteral("NMHigh"), spider.NearMiss.High},
                                {QStringLiteral("NMThreshold"), spider.NearMiss.Threshold},
                                {QStringLiteral("NMLow"), spider.NearMiss.Low},
                                {QStringLiteral("SMHigh"), spider.SignificantMiss.High},
                                {QStringLiteral("SMThreshold"), spider.SignificantMiss.Threshold},
                                {QStringLiteral("SMLow"), spider.SignificantMiss.Low}});
    const int trials = int(data.TrialsSpeed.size());
    // The order here must match that of _trialSuccessMeters: perfect trials, near misses,
    // significant misses. All three meters get the same total, the number of entries in
    // TrialsSpeed.
    const SpiderInfo classes[] = {spider.PerfectTrial, spider.NearMiss, spider.SignificantMiss};
    for (int i = 0; i < 3; ++i)
        if (_trialSuccessMeters[std::size_t(i)]) _trialSuccessMeters[std::size_t(i)]->Init(classes[i], trials);

    const std::vector<float>& times = data.TrialsResponseTime;
    // max_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the test.
    const float largest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    // The upper bound is the largest time rounded up to a whole number: 2.3 gives 3. Without any
    // times both bounds are 0.
    AddPointsToHomeGraph(times, 0, times.empty() ? 0 : std::ceil(double(largest)));

    // The positions are copied into the page because the toggles can ask for them long after the
    // reply is gone.
    _perfectTrials = data.PerfectTrials;
    _nearMisses = data.NearMiss;
    _significantMisses = data.SignificantMiss;
    // A null position list gives the text used while no class is chosen; the three texts below
    // pass the positions of their own class.
    _avgResponseStrDefault = WithMean(_averageResponseDefaultStr, Mean(times, nullptr));
    view._averageResponseText->SetText(_avgResponseStrDefault);
    _avgResponseStrPerfectTrial = WithMean(_averageResponseDefaultStr, Mean(times, &_perfectTrials));
    _avgResponseStrNearMiss = WithMean(_averageResponseDefaultStr, Mean(times, &_nearMisses));
    _avgResponseStrSignificantMiss = WithMean(_averageResponseDefaultStr, Mean(times, &_significantMisses));
    // The toggles keep their state from one session to the next, so a class already switched on
    // has to be applied to the new points and means.
    FilterResponseTimegraph();
}

// The first toggle found on wins, in the order of the table: with perfect trials and significant
// misses both on, the perfect trials are highlighted and their mean is shown. With none on, the
// highlights are cleared and the overall mean returns.
void IndividualStats::FilterResponseTimegraph()
{
    // Holds pointers to the page's own lists and texts, so nothing is copied; the table lives no
    // longer than this call.
    struct Class {
        Toggle* toggle;
        const std::vector<int>* positions;
        const QString* text;
    };
    const Class classes[] = {{view._perfectTrialsToggle, &_perfectTrials, &_avgResponseStrPerfectTrial},
                             {view._nearMissesToggle, &_nearMisses, &_avgResponseStrNearMiss},
                             {view._significantMissesToggle, &_significantMisses, &_avgResponseStrSignificantMiss}};
    for (const Class& c : classes)
        if (c.toggle && c.toggle->IsOn()) {
            if (_graphResponseTime) _graphResponseTime->HighlightPoints(*c.positions);
            view._averageResponseText->SetText(*c.text);
            return;
        }
    if (_graphResponseTime) {
        _graphResponseTime->ClearHighlightPoints(true);
        _graphResponseTime->ClearHighlights();
    }
    view._averageResponseText->SetText(_avgResponseStrDefault);
}

// Goes from the session number to the session's ID, from the ID to its answers, and from each
// answer's Instance to its question. A session that is not found, has a blank ID or has no answers
// ends with the note that there are no questions.
void IndividualStats::FillQuestionnaire(int sessionNumber)
{
    SessionGraphStore& store = SessionGraphStorePort::Get();
    const AllEadResult* results = EadAnswerText::Results(store.EadResults());
    QString sessionId;
    for (const SessionData& s : store.Sessions())
        if (s.SessionNumber == sessionNumber - 1) {
            sessionId = s.SessionID.trimmed();
            break;
        }
    const EADResultSession* answers = sessionId.isEmpty() ? nullptr : EadAnswerText::FindSession(results, sessionId);
    const std::size_t count = answers ? answers->Questions.size() : 0;
    // Blocks are reused between sessions, and surplus ones are hidden rather than deleted: after
    // five answers, a session with three hides blocks 3 and 4. This comes before the early return
    // so that a session without answers hides them all.
    for (std::size_t i = count; i < _blocks.size(); ++i)
        if (_blocks[i] && _blocks[i]->view.root) Engine::SetActive(_blocks[i]->view.root, false);
    Engine::SetActive(view._questionnaireNoQuestions, count == 0);
    if (count == 0) return;
    QWidget* container = view._questionnaireBlockContainer;
    QString lastTitle;
    for (std::size_t i = 0; i < count; ++i) {
        const EADResultQuestionItem& answer = answers->Questions[i];
        const EADResultQuestion* question = EadAnswerText::FindQuestion(results, answer.Instance);
        // Since i rises by one from 0, a missing block is always the next one, and appending puts
        // it at index i.
        if (i >= _blocks.size()) {
            IndividualStatsQuestionnaireBlock* block = IndividualStatsQuestionnaireBlockView::Create(container);
            if (container->layout()) container->layout()->addWidget(block->view.root);
            _blocks.emplace_back(block);
        }
        IndividualStatsQuestionnaireBlock* block = _blocks[i];
        if (!block) continue;
        const QString title = question ? EadAnswerText::Text(question->EadTitle) : QString();
        QString shown;
        // A title is shown only where it changes: titles A, A, B appear as A, nothing, B. An
        // answer whose question is not found has an empty title.
        if (i == 0 || title != lastTitle) {
            shown = title;
            lastTitle = title;
        }
        using Mode = IndividualStatsQuestionnaireBlock::SeperatorMode;
        // The separator divides a block from the one above, so the first block has none.
        block->Init(shown, question, answer.Answer, i == 0 ? Mode::None : Mode::Full, _selectRangeGradient);
        Engine::SetActive(block->view.root, true);
    }
}
