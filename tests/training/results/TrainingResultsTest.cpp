// The results step against the fake service: the post-session call made once, the score
// gauge, the best and average sections, the probe bar, the improvement ring with its
// milestones, the tip note, and replies that fail.
#include "records/Json.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/results/TrainingResultsFixture.h"

#include <gtest/gtest.h>

namespace {
const std::string kPostSession = "/api/Account/GetPostSessionResults";

// Builds the service's answer. The result text is separate from the HTTP status, so a call can
// succeed in transport and still say "Fail". The icon name "nope" is deliberately unknown, and
// only the first badge has IsNear false.
std::string PostSessionReply(float finalBaseline, const std::string& result = "Success", int achievements = 2)
{
    std::string list;
    for (int i = 0; i < achievements; ++i)
        list += std::string(i ? "," : "") + R"({"Name":"Badge )" + std::to_string(i) +
                R"(","Description":"Well done","Icon":"nope","IsNear":)" + (i ? "true" : "false") + "}";
    return R"({"Data":{"Achievements":[)" + list + R"(],"fFinalBaseline":)" + std::to_string(finalBaseline) +
           R"(,"Tip":{"Type":"focus","Description":{"en":"Blink less, breathe more."}}},"Result":")" + result +
           R"(","Message":""})";
}

// A past session with just the values the figures use: the number for the order, the norm for
// decimal scores and the correct selections for fraction scores.
SessionData Past(int number, float norm, int correct = 0)
{
    SessionData s;
    s.SessionNumber = number;
    s.fNormAt4 = norm;
    s.iNumberOfCorrectSelections = correct;
    return s;
}
}

using TrainingResultsTest = TrainingResultsFixture;

TEST_F(TrainingResultsTest, AsksOnceAndTheCachedReplyIsUsedAfterwards)
{
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    const auto reply = Show(Decimal(2.5f));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, "Success");
    ASSERT_EQ(service.Log().ForPath(kPostSession).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(service.Log().ForPath(kPostSession)[0].body).value("VXeTemplate", ""), "Sustain");

    // The first reply is handed back in as the cached one. The callback must still deliver a
    // reply, but the log must stay at one request.
    const auto again = Show(Decimal(2.5f), reply);
    ASSERT_TRUE(again);
    EXPECT_EQ(service.Log().ForPath(kPostSession).size(), 1u) << "the wizard's copy is shown again";
}

TEST_F(TrainingResultsTest, NoComparableSessionFillsTheGaugeAndEndsOnTheBest)
{
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    Show(Decimal(2.5f));
    EXPECT_EQ(results->Average(), 0);
    EXPECT_EQ(results->Best(), 0);
    // With no past figure to compare against, the score is itself the largest value, so every step
    // of the gauge is filled.
    EXPECT_EQ(results->view._scoreRadialChart->ShownSteps(), results->view._scoreRadialChart->Steps());
    EXPECT_EQ(results->view._scoreValueText->Text(), "2.50");
    EXPECT_TRUE(Shown(results->view._highScoreSection));
    EXPECT_FALSE(Shown(results->view._avgScoreSection));
    EXPECT_FALSE(Shown(results->view._scoreFractionSection));
    EXPECT_EQ(results->view._avgScoreValue->Text(), "0.00");
}

TEST_F(TrainingResultsTest, BelowTheBestShowsTheAverageOfTheNewestFive)
{
    // Session 1 holds the best, 9.0, but is too old for the average; sessions 2 to 7 run from 2.2
    // to 2.7.
    for (int n = 1; n <= 7; ++n) data->SessionsData->Sessions.push_back(Past(n, n == 1 ? 9.0f : 2.0f + 0.1f * n));
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    // The score lies below both past figures. The gauge is scaled to the larger of score and
    // average, 2.0 / 2.5 of 24 steps = 19.2, which shows as 19 whole steps.
    Show(Decimal(2.0f));
    EXPECT_FLOAT_EQ(results->Best(), 9.0f);
    EXPECT_NEAR(results->Average(), 2.5f, 1e-5);  // sessions 7..3: 2.7, 2.6, 2.5, 2.4, 2.3
    EXPECT_EQ(results->view._avgScoreValue->Text(), "2.50");
    EXPECT_TRUE(Shown(results->view._avgScoreSection));
    EXPECT_FALSE(Shown(results->view._highScoreSection));
    // 2.0 of the larger 2.5 fills 80 % of the 24 steps.
    EXPECT_EQ(results->view._scoreRadialChart->ShownSteps(), 19);
}

// The session list did not arrive (its read failed or did not parse): the step used to show an
// average of 0 and "New personal best!" as if this were the first session.
TEST_F(TrainingResultsTest, PastSessionsThatWereNotReadLeaveTheAverageUnknownAndClaimNoBest)
{
    // An unset list means that the past is unknown, unlike the fixture's empty list, which means
    // that there are no past sessions. The step has to tell the two apart.
    data->SessionsData.reset();
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    TrainingResultsData fraction;
    fraction.Score = 12;
    fraction.ScoreTotal = 12;
    // Both score forms are tried, because each writes its average in its own way and neither may
    // print a number here.
    for (const TrainingResultsData& d : {Decimal(2.5f), fraction}) {
        SCOPED_TRACE(d.ScoreTotal);
        Show(d);
        EXPECT_EQ(results->view._avgScoreValue->Text(), "\u2014");
        EXPECT_FALSE(Shown(results->view._highScoreSection));
        EXPECT_TRUE(Shown(results->view._avgScoreSection));
        EXPECT_EQ(results->view._scoreRadialChart->ShownSteps(), results->view._scoreRadialChart->Steps())
            << "the score itself is known";
    }
}

TEST_F(TrainingResultsTest, FractionScoreShowsTheAverageRoundedDown)
{
    // The session numbers repeat (81 and 71), which does no harm: there are just five sessions, so
    // all of them enter the average whatever their order.
    for (int correct : {8, 8, 7, 7, 8}) data->SessionsData->Sessions.push_back(Past(correct * 10 + 1, 0, correct));
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    TrainingResultsData d;
    d.Score = 12;
    d.ScoreTotal = 12;
    Show(d);
    EXPECT_NEAR(results->Average(), 7.6f, 1e-5);
    // 38 / 5 = 7.6 is cut to 7, not rounded to 8. The score of 12 still beats the best past count
    // of 8, so the personal best section shows below.
    EXPECT_EQ(results->view._avgScoreValue->Text(), "7/12");
    EXPECT_TRUE(Shown(results->view._scoreFractionSection));
    EXPECT_FALSE(Shown(results->view._scoreValueText));
    EXPECT_EQ(results->view._scoreFractionBottom->Text(), "12");
    EXPECT_EQ(results->view._scoreFractionTop->Text(), "12");
    EXPECT_TRUE(Shown(results->view._highScoreSection));
}

TEST_F(TrainingResultsTest, ImprovementRingMilestonesAndProbe)
{
    // The improvement compares this final baseline with the fixture's initial 1, not with the
    // score of 2.0. A baseline of 2.5 gives 150 %, so the ring fills to 0.75 + 0.25 * 0.5 = 0.875
    // and only the +100% milestone has been passed.
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(2.5f));
    TrainingResultsData d = Decimal(2.0f);
    d.VXTAScore = 4;
    d.VXTAScoreTotal = 4;
    Show(d);
    EXPECT_TRUE(Shown(results->view._improvementSection));
    EXPECT_FALSE(Shown(results->view._noteSection));
    EXPECT_NEAR(results->view._improvementRadialChart->Fill1(), 0.875f, 1e-5);
    EXPECT_EQ(results->view._improvementValueText->Text(), "+150%");
    EXPECT_EQ(results->view._landmarkRight->Text(), "+100%");
    // Joined so that one comparison proves both labels empty.
    EXPECT_EQ(results->view._landmarkLeft->Text() + results->view._landmarkMiddle->Text(), "");
    EXPECT_FLOAT_EQ(results->view._landmarkRight->DrawnColor().alphaF(), 1.0f) << "the milestones have faded in";
    EXPECT_TRUE(Shown(results->view._vxtaSection));
    EXPECT_EQ(results->view._vxtaValue->Text(), "4/4");
    EXPECT_TRUE(Shown(results->view._achievementSection));
    EXPECT_TRUE(Shown(results->view._achievementBoxes[0]));
    EXPECT_TRUE(Shown(results->view._achievementBoxes[1]));
    // The reply carries two achievements, so the third box stays hidden.
    EXPECT_FALSE(Shown(results->view._achievementBoxes[2]));
    EXPECT_EQ(results->view._achievementBoxes[0]->ShownImage(), AchievementIcon::Packaged().Data.front().Image)
        << "an unknown icon name shows the first icon";
}

TEST_F(TrainingResultsTest, NoImprovementShowsTheTipAndNoProbeHidesItsBar)
{
    // A final baseline equal to the initial one is a rate of 0, which swaps the improvement
    // section for the note with the reply's tip. Decimal() sets no probe score, so the probe bar
    // is hidden too.
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    Show(Decimal(2.0f));
    EXPECT_FALSE(Shown(results->view._improvementSection));
    EXPECT_TRUE(Shown(results->view._noteSection));
    EXPECT_EQ(results->view._noteLabel->Text(), "Blink less, breathe more.");
    EXPECT_FALSE(Shown(results->view._vxtaSection));
}

TEST_F(TrainingResultsTest, AFailedReplyAnimatesNothingButReachesTheWizard)
{
    // The call itself succeeds here, so the callback gets the reply. The baseline of 3.0 and the
    // two badges it carries must not be shown.
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(3.0f, "Fail"));
    const auto reply = Show(Decimal(2.0f));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, "Fail");
    EXPECT_EQ(results->view._scoreRadialChart->ShownSteps(), 0);
    EXPECT_FALSE(Shown(results->view._achievementSection));

    // Now the call fails at the HTTP level and the callback never runs. Show still returns,
    // because its wait also ends once no API call is running.
    service.SetFault(RouteKey::Exact("POST", kPostSession), Fault::Status(500));
    EXPECT_FALSE(Show(Decimal(2.0f))) << "a failed call gives the wizard nothing";
}

TEST_F(TrainingResultsTest, AReplyAfterTheStepHasGoneStillReachesTheWizard)
{
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    // The delay holds the reply back long enough for the step to be deleted while the call is
    // under way.
    service.SetFault(RouteKey::Exact("POST", kPostSession), Fault::Delay(150));
    std::optional<PostSessionData> kept;
    // Init is called directly, since Show would wait for the reply and leave nothing in flight.
    // The callback writes to kept in this test's frame, so the test must not end normally before
    // the reply has come.
    results->Init(Decimal(2.5f), std::nullopt, [&](PostSessionData r) { kept = r; });
    // Deleting the step before the request has reached the service would test a call that may
    // never have been sent.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath(kPostSession).size() == 1; }));
    // A QPointer turns null when its object is destroyed, which proves that deleting the host took
    // the step along. The fixture's results pointer is not cleared and must not be used after
    // that.
    const QPointer<TrainingResults> step(results);
    delete host;  // the step goes with its screen
    host = nullptr;
    ASSERT_FALSE(step);
    ASSERT_TRUE(Pump([&] { return kept.has_value(); }));
    EXPECT_EQ(kept->Result, "Success");
}

TEST_F(TrainingResultsTest, TitleAndDescriptionReplaceTheScreensOwnWhenGiven)
{
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(1.0f));
    // Both texts are read before the first Show, as the screen's own values to compare with later.
    const QString ownTitle = results->view._scoreTitleText->Text();
    const QString ownInfo = results->_infoTextScore;
    TrainingResultsData d = Decimal(1.0f);
    // Only spaces, which must count as not given. The description is left unset, so it covers the
    // other way of giving nothing.
    d.ScoreTitle = "   ";
    Show(d);
    EXPECT_EQ(results->view._scoreTitleText->Text(), ownTitle) << "a blank title keeps the screen's";
    EXPECT_EQ(results->_infoTextScore, ownInfo);
    d.ScoreTitle = "Stamina Rating";
    d.ScoreDescription = "How long you keep your speed.";
    Show(d);
    EXPECT_EQ(results->view._scoreTitleText->Text(), "Stamina Rating");
    EXPECT_EQ(results->_infoTextScore, "How long you keep your speed.");
    // The new description has to reach the tooltip as well as the stored text.
    EXPECT_EQ(results->view._infoMark->toolTip(), "How long you keep your speed.");
}

namespace {
// Qt's painter warnings while installed (a graphics effect inside another one logs them);
// every message still reaches the handler before.
QStringList* painterWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;
// Qt takes a plain function pointer as its handler, which cannot capture anything, so the list and
// the earlier handler are kept in the two variables above.
void RecordPainterWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (painterWarnings && message.contains(QLatin1String("QPainter"))) painterWarnings->append(message);
    if (previousHandler) previousHandler(type, context, message);
}
}

TEST_F(TrainingResultsTest, TheMilestonesFadeInWithoutPainterWarnings)
{
    service.SetJsonReply(RouteKey::Exact("POST", kPostSession), PostSessionReply(2.5f));
    QStringList warnings;
    // The list is set before the handler goes in, so that no warning is missed.
    painterWarnings = &warnings;
    previousHandler = qInstallMessageHandler(RecordPainterWarnings);
    std::optional<PostSessionData> kept;
    // Init instead of Show, because Show would run the animations to their end before a frame
    // could be looked at.
    results->Init(Decimal(2.0f), {}, [&](PostSessionData r) { kept = r; });
    Pump([&] { return kept.has_value(); });
    QWidget* window = host->window();
    window->show();
    // Stays at -1 if no frame catches the label partly faded, and the check after the loop then
    // fails. Without it, a label that jumped straight to full opacity would pass unnoticed.
    float midway = -1;
    // 100 steps of 0.02 make two seconds, the same span Show uses to let the animations end.
    for (int i = 0; i < 100; ++i) {
        Step(0.02);
        const float alpha = results->view._landmarkRight->DrawnColor().alphaF();
        if (alpha > 0 && alpha < 1) midway = alpha;
        (void)window->grab();  // renders the subtree through the card's shadow effect
    }
    // The handler and the pointer are undone before the local list is destroyed, or a later
    // message would be written into a dead object. Nothing between the installation and here may
    // return early, so the checks come afterwards.
    qInstallMessageHandler(previousHandler);
    painterWarnings = nullptr;
    EXPECT_GT(midway, 0.0f) << "the milestones were drawn part way faded in";
    EXPECT_FLOAT_EQ(results->view._landmarkRight->DrawnColor().alphaF(), 1.0f);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}
