// The individual session page: its meters, mean texts, wording, answer blocks and curve from
// a reply, and its loading through the picker against the fake service.
#include "tests/stats/individual/IndividualStatsFixture.h"

#include "ui/achievements/AchievementBox.h"
#include "ui/charts/CustomRadarGraph.h"
#include "ui/charts/LineChart.h"

namespace {
// With trials left at -1 there are as many speeds as response times. Another value makes the two
// lists differ in length.
IndividualStatData Data(std::vector<float> times, int trials = -1)
{
    IndividualStatData d;
    d.TrialsResponseTime = times;
    d.TrialsSpeed.assign(std::size_t(trials < 0 ? int(times.size()) : trials), 1.0f);
    // The run is stored in UTC with its own offset beside it: 14:30 at -05:00 is 9:30 in the
    // morning. The markup in the title lets a test see whether it is shown literally.
    d.Info = IndividualStatSessionInfo{QStringLiteral("Core <b>tracking</b>"), 0, 3, QStringLiteral("2026-03-05 14:30:00.000 +00:00"),
                                       QStringLiteral("EST"), QStringLiteral("-05:00")};
    d.Stats = IndividualStat{2.456f, 3.1f, 1.2f, 87.5f};
    return d;
}

// The same text in all three languages, so the expectations do not depend on the language in use.
MultiLanguageText En(const QString& text) { return MultiLanguageText{text, text, text}; }

// The id serves both as the key that answers refer to and as the short title. Min and Max are
// equal until a test widens them.
EADResultQuestion Question(const QString& id, const QString& type, const QString& questionnaire)
{
    EADResultQuestion q;
    q.Instance = id;
    q.Type = type;
    q.EadTitle = En(questionnaire);
    q.TitleShort = En(id);
    q.Min = 1;
    q.Max = 1;
    return q;
}
}

TEST_F(IndividualStatsFixture, MetersShowCountShareAndThresholdedBar)
{
    Open();
    struct Case {
        int count;
        float bar;
        bool complete;
        const char* percent;
    };
    // The percentage is exact, but the bar keeps away from its ends until they are reached: 3 of
    // 20 is 15% and is drawn at 0.2, 17 of 20 is 85% and is held at 0.8. Only 0 draws empty and
    // only 20 draws full.
    const Case cases[] = {{0, 0, false, "0%"}, {3, 0.2f, false, "15%"}, {9, 0.45f, false, "45%"}, {17, 0.8f, false, "85%"},
                          {20, 1, true, "100%"}};
    for (const Case& c : cases) {
        TrialSuccessMeter* meter = page->_trialSuccessMeters[0];
        meter->Init(SpiderInfo{c.count, 0, 0}, 20);
        EXPECT_FLOAT_EQ(meter->view._slider->Value(), c.bar) << c.count;
        EXPECT_EQ(meter->IsCompleteFill(), c.complete) << c.count;
        EXPECT_EQ(meter->view._percentage->Text(), c.percent);
        EXPECT_EQ(meter->view._value->Text(), QString::number(c.count));
    }
    // No trial at all leaves the meter as it was.
    page->_trialSuccessMeters[0]->Init(SpiderInfo{5, 5, 5}, 0);
    // Still the text of the last case above.
    EXPECT_EQ(page->_trialSuccessMeters[0]->view._value->Text(), "20");
}

TEST_F(IndividualStatsFixture, MeanTextsFollowTheClassToggles)
{
    Open();
    IndividualStatData d = Data({0.5f, 1.5f, 2.0f, 4.0f});
    // The class lists hold trial indexes from 0. Near misses 1 and 3 are the times 1.5 and 4.0, a
    // mean of 2.75, and index 9 is skipped without counting in the divisor. All four times average
    // 2.00.
    d.NearMiss = {1, 3, 9};  // 9 names no trial
    d.SignificantMiss = {7};
    page->Show(d, 1);
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 2.00 s");
    page->view._nearMissesToggle->SetIsOn(true);
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 2.75 s");
    EXPECT_EQ(page->view.graph.Graph->Points(PopulateGraphResponseTime::Filtered).size(), 2u);
    // While a class is highlighted the full curve loses its point markers, leaving those of the
    // filtered series to stand out.
    EXPECT_EQ(page->view.graph.Graph->Style(PopulateGraphResponseTime::Curve)->point.size, 0);
    // Two on: the earlier class decides.
    page->view._perfectTrialsToggle->SetIsOn(true);
    // Near misses are still on here, yet the perfect trials decide. Their list is empty, so the
    // mean is zero and does not fall back to the near misses' 2.75.
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 0.00 s") << "no perfect trial";
    page->view._perfectTrialsToggle->SetIsOn(false);
    page->view._nearMissesToggle->SetIsOn(false);
    page->view._significantMissesToggle->SetIsOn(true);
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 0.00 s") << "no valid position";
    page->view._significantMissesToggle->SetIsOn(false);
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 2.00 s");
    EXPECT_GT(page->view.graph.Graph->Style(PopulateGraphResponseTime::Curve)->point.size, 0) << "points back";
    EXPECT_TRUE(page->view.graph.Graph->Points(PopulateGraphResponseTime::Filtered).empty());

    // No trial: an empty curve over 0 to 1 and zero means.
    page->Show(Data({}), 2);
    // With no times there is nothing to divide by, and the mean has to come out as zero.
    EXPECT_EQ(page->view._averageResponseText->Text(), "avg 0.00 s");
    EXPECT_TRUE(page->view.graph.Graph->Points(PopulateGraphResponseTime::Curve).empty());
    EXPECT_DOUBLE_EQ(page->view.graph.Graph->View(ChartAxis::Vertical).origin, 0);
    EXPECT_DOUBLE_EQ(page->view.graph.Graph->View(ChartAxis::Vertical).size, 1);
}

TEST_F(IndividualStatsFixture, InfoScoresAndAchievements)
{
    Open();
    IndividualStatData d = Data({1, 2});
    d.Achievements = {Achievement{QStringLiteral("Steady"), QStringLiteral("Ten in a row"), QStringLiteral("Star"), false}};
    page->Show(d, 1);
    // Zero takes the singular for seconds, as one does.
    EXPECT_EQ(page->view._infoDuration->Text(), "0 second");
    EXPECT_EQ(page->view._infoTargets->Text(), "3 targets");
    EXPECT_EQ(page->view._infoName->Text(), "Core <b>tracking</b>") << "shown as is";
    EXPECT_EQ(page->view._infoDate->Text(), "Mar 05, 2026 9:30 AM EST") << "the run's own offset, as the tooltip";
    EXPECT_EQ(page->view._statsScore->Text(), "2.46");
    EXPECT_EQ(page->view._statsConsistencyScore->Text(), "87.5%");
    EXPECT_FALSE(page->view._infoName->isHidden());
    EXPECT_FALSE(page->view._achievementBoxes[0]->_title->isHidden());
    EXPECT_TRUE(page->view._achievementBoxes[1]->_title->isHidden()) << "the empty look";
    EXPECT_EQ(page->view._achievementBoxes[0]->_title->Text(), "Steady");
    // The radar keeps the nine values by their field names, in order; it shows captions.
    const auto& radar = page->view._radarGraph->Points();
    ASSERT_EQ(radar.size(), 9u);
    EXPECT_EQ(radar[0].FieldName, "PTHigh");
    EXPECT_EQ(radar[8].FieldName, "SMLow");
    EXPECT_EQ(radar[3].Caption, "NM high");
    // The same record is changed and shown again, which also checks that the second Show replaces
    // the earlier texts.
    d.Info->Duration = 1;
    d.Info->Targets = 1;
    d.Info->dDateRun = QStringLiteral("not a date");
    page->Show(d, 1);
    EXPECT_EQ(page->view._infoDuration->Text(), "1 second");
    EXPECT_EQ(page->view._infoTargets->Text(), "1 target");
    // A date that cannot be read leaves the field empty and does not keep the date shown before.
    EXPECT_EQ(page->view._infoDate->Text(), "");
}

TEST_F(IndividualStatsFixture, AnswerBlocksTitleEachQuestionnaireOnce)
{
    AllEadResult results;
    results.Questions = {Question("a1", "number", "Morning"), Question("a2", "text", "Morning"),
                         Question("b1", "rangeselect", "Evening"), Question("b2", "select", "Evening"),
                         Question("b3", "number", "Evening")};
    // Min equals Max, so a share of the range would divide by zero.
    results.Questions[2].Max = 1;  // a range without width
    // An answer to a select question is the position in this list, counted from 0: "1" picks
    // "Good", although the item numbered 1 is "Poor".
    results.Questions[3].Items = {AnswerItem{1, 1, En("Poor"), {}, {}}, AnswerItem{2, 2, En("Good"), {}, {}}};
    results.Questions[4].IsCalculateAverage = true;
    results.Questions[4].Average = 6.25f;
    results.Questions[4].UnitShort = En("h");
    EADResultSession answers{QStringLiteral("ses-0"), {{"a1", "7.50"}, {"a2", "fine"}, {"b1", "1"}, {"b2", "1"}, {"b3", "8"}}};
    results.Sessions = {answers};
    AllEadResultData reply;
    reply.Data = results;
    // The answers are in the store before Open(), because the page already chooses between its two
    // statistics containers when it is built.
    store->results = reply;
    Sessions(2);
    Open();
    EXPECT_FALSE(page->view._altStatsContainer->isHidden());
    EXPECT_TRUE(page->view._statsContainer->isHidden());
    page->Show(Data({1}), 1);
    ASSERT_EQ(page->_blocks.size(), 5u);
    // A title appears only on the first block of each questionnaire, so questions of one
    // questionnaire have to follow one another.
    const QString titles[] = {"Morning", "", "Evening", "", ""};
    for (int i = 0; i < 5; ++i) {
        const IndividualStatsQuestionnaireBlock* b = page->_blocks[std::size_t(i)];
        EXPECT_EQ(b->view._eadTitle->Text(), titles[i]) << i;
        // The separator divides a block from the one before it, so only the first block goes
        // without.
        EXPECT_EQ(b->view._separator->isHidden(), i == 0) << i;
        EXPECT_TRUE(b->view._separatorPadding->isHidden());
    }
    EXPECT_EQ(page->_blocks[0]->view._answerNumber->Text(), "7.5");
    EXPECT_EQ(page->_blocks[1]->view._answerText->Text(), "fine");
    EXPECT_EQ(page->_blocks[3]->view._answerText->Text(), "Good");
    EXPECT_EQ(page->_blocks[2]->view._answerNumber->palette().color(QPalette::WindowText).isValid(), true);
    // 6.25 lies exactly halfway and is rounded up to 6.3. The unit follows without a space.
    EXPECT_EQ(page->_blocks[4]->view._averageValue->Text(), "6.3h");
    EXPECT_TRUE(page->view._questionnaireNoQuestions->isHidden());

    // A session without answers: the placeholder, the blocks hidden.
    page->Show(Data({1}), 2);
    EXPECT_FALSE(page->view._questionnaireNoQuestions->isHidden());
    // The blocks are hidden, not removed, so they remain in the list after a session without
    // answers.
    for (const auto& b : page->_blocks) EXPECT_TRUE(b->view.root->isHidden());
}

TEST_F(IndividualStatsFixture, LongCurveScrollsAndLabelsFollowTheView)
{
    Open();
    std::vector<float> times;
    // Trial n, counted from 1, takes 1 + 0.1 x (n - 1) seconds, so a label's text tells which
    // trial it belongs to: 1.20 is trial 3 and 3.20 is trial 23.
    for (int i = 0; i < 25; ++i) times.push_back(1 + 0.1f * float(i));
    IndividualStatData d = Data(times);
    d.PerfectTrials = {2, 22};
    page->Show(d, 1);
    LineChart* chart = page->view.graph.Graph;
    PopulateGraphResponseTime* curve = page->_graphResponseTime;
    EXPECT_FALSE(chart->View(ChartAxis::Horizontal).automatic);
    // Twenty trials are in view, 1 to 20, which is a span of 19. The handle is 19 / 25 = 0.76.
    EXPECT_DOUBLE_EQ(chart->View(ChartAxis::Horizontal).size, 19);
    EXPECT_DOUBLE_EQ(chart->View(ChartAxis::Horizontal).origin, 1);
    EXPECT_DOUBLE_EQ(curve->ScrollbarHandleSize(), 0.76);
    EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), 0);
    page->view._perfectTrialsToggle->SetIsOn(true);
    // The labels are placed as frames run, so the view has to settle before they are read.
    Settle();
    auto shown = [&] {
        std::vector<QString> texts;
        // Entries may be null or hidden, so only the visible labels count as shown.
        for (const auto& h : curve->_highlights)
            if (h && !h->isHidden()) texts.push_back(h->Text());
        return texts;
    };
    EXPECT_EQ(shown(), std::vector<QString>{"1.20"}) << "trial 3 only";
    // The end of the scrollbar moves the view by 25 - 20 = 5, to trials 6 to 25. Trial 3 leaves it
    // and trial 23 enters.
    curve->OnScrollbarValue(1);
    Settle();
    EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), 5);
    EXPECT_EQ(shown(), std::vector<QString>{"3.20"}) << "trial 23 only";
    // A pan past the end is held at the last trials.
    chart->SetHorizontalScrolling(9);
    // Setting the scrolling directly does not stand for a drag, so the event is raised by hand.
    // Its handler brings 9 back to 5 and moves the scrollbar along.
    chart->Panned.Invoke();
    EXPECT_DOUBLE_EQ(chart->HorizontalScrolling(), 5);
    EXPECT_DOUBLE_EQ(curve->ScrollbarValue(), 1);

    // Short sessions do not scroll.
    const std::pair<int, double> sizes[] = {{1, 2}, {2, 3}};
    // One and two trials get a span one larger than their number, which leaves room beside the
    // points.
    for (auto [n, size] : sizes) {
        page->Show(Data(std::vector<float>(std::size_t(n), 1.0f)), 1);
        EXPECT_DOUBLE_EQ(chart->View(ChartAxis::Horizontal).size, size);
        EXPECT_FALSE(chart->IsScrollable());
    }
    // Twenty trials still fit, so the axis goes back to automatic and the scrollbar left from the
    // long session is hidden.
    page->Show(Data(std::vector<float>(20, 1.0f)), 1);
    EXPECT_TRUE(chart->View(ChartAxis::Horizontal).automatic);
    EXPECT_TRUE(page->view.graph.scrollbarRoot->isHidden());
}
