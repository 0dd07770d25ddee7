/*
 * Drives the card's hover events and reads back its floating tooltip, the dashed line, the cursor
 * and the answer labels on the graph. SetUp() fills the store, builds the card and moves the
 * tooltip's pointer off screen; a test then makes a ChartPointEvent with Event() and passes it to
 * tooltipEvents, which shows the tooltip or holds it back. Placing the tooltip and hiding it after
 * leaving take time, so those tests step before they look. A second fixture builds the card
 * without results.
 */
#include "tests/stats/session/SessionGraphFixture.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RichText.h"
#include "stats/session/ChartWorld.h"
#include "stats/session/DashLine.h"
#include "stats/session/PointTooltipSessionQuestionnaire.h"
#include "ui/cursor/PointerCursor.h"

namespace {
MultiLanguageText Ml(const QString& en) { return MultiLanguageText(en, {}, {}); }

EADResultQuestion Question(const QString& id, const QString& shortTitle, const QString& type = "number",
                           const QString& unit = {})
{
    EADResultQuestion q;
    q.Instance = id;
    q.Type = type;
    q.TitleShort = Ml(shortTitle);
    q.Unit = Ml(unit);
    return q;
}

class SessionTooltipTest : public SessionGraphFixture {
protected:
    void SetUp() override
    {
        SessionGraphFixture::SetUp();
        // The fourth argument is the speed value, 1.5 in each session, so tests can write the
        // speed line's height as a number. The third rises by 0.2 a session.
        for (int i = 0; i < 6; ++i) store->sessions.push_back(Session(i, {}, 1 + i * 0.2f, 1.5f));
        store->sessions[1].sComment = "<b>x</b>";
        store->sessions[2].sComment = "kept for later";
        AllEadResult r;
        // The blank short title of q-long keeps it out of the question list and its answer out of
        // the tooltip.
        r.Questions = {Question("q-hours", "Hours", "number", "h"), Question("q-mood", "Mood"),
                       Question("q-long", " ")};
        EADResultSession one;
        one.Instance = "ses-1";
        // The answer without a title stands between two that show, to prove it leaves no gap, and
        // the second answer to q-hours is blank.
        one.Questions = {{"q-hours", "7.5"}, {"q-long", "ignored: no short title"}, {"q-mood", "<i>fine</i>"},
                         {"q-hours", ""}};
        r.Sessions = {one};
        store->results = AllEadResultData{};
        store->results->Data = r;
        Build();
        tooltip = card->tooltip;
        tooltip->PointerPosition = [] { return QPoint(-10000, -10000); };  // over nothing
    }
    // Builds the event for a drawn session: the index counts from 0 and x from 1, so session 2 is
    // at x 3. Baseline0 is the speed line with OrigScore, Baseline1 the score line with Score. The
    // session must be among the rendered points, as the index is not checked.
    ChartPointEvent Event(int session, bool speed = true) const
    {
        const SessionPointData& p = graph->RenderedPoints[std::size_t(session)];
        return {speed ? "Baseline0" : "Baseline1", session, {double(session + 1), double(speed ? p.OrigScore : p.Score)}};
    }
    // Takes markup out, so a tag that survives here was shown as text and not read as markup.
    QString Plain(Label* l) const { return RichText::ToPlain(l->Text()); }
    // isHidden() tells of the widget's own state, so a child can count as shown while its parent
    // is hidden.
    bool Shown(const QWidget* w) const { return w && !w->isHidden(); }
    PointTooltipSessionQuestionnaire* tooltip = nullptr;
};

TEST_F(SessionTooltipTest, HoveringASessionShowsItsLinesItsAnswersAndTheCommentBelow)
{
    card->tooltipEvents->PointHovered(Event(1));
    ASSERT_TRUE(Shown(tooltip->view.root));
    EXPECT_EQ(Plain(tooltip->view.Date), "Date:  Jan 02, 2025");
    EXPECT_EQ(Plain(tooltip->view.Time), "Time:  10:00 AM UTC");
    const auto& texts = tooltip->questionnaireView.QuestionnaireTexts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(Plain(texts[0]), "Hours:  7.5 h");
    // The unit follows the answer after a blank; with no unit the blank stays at the end.
    EXPECT_EQ(Plain(texts[1]), "Mood:  <i>fine</i> ") << "an answer shows as written";
    EXPECT_FALSE(Shown(texts[2]));
    EXPECT_FALSE(Shown(texts[3]));
    EXPECT_TRUE(Shown(tooltip->questionnaireView.QuestionnaireSection));
    // Beside answers the comment goes into the bottom section. Without them, as for session 2
    // below, it takes the top one.
    EXPECT_TRUE(Shown(tooltip->questionnaireView.CommentSectionBottom));
    EXPECT_FALSE(Shown(tooltip->questionnaireView.CommentSectionTop));
    EXPECT_EQ(Plain(tooltip->questionnaireView.CommentTextBottom), "<b>x</b>") << "the comment shows literally";
    EXPECT_TRUE(Shown(tooltip->questionnaireView.Separator));

    // The tooltip goes from session to session without being hidden, so parts left from the
    // session before must be switched off.
    card->tooltipEvents->PointHovered(Event(2));
    EXPECT_FALSE(Shown(tooltip->questionnaireView.QuestionnaireSection)) << "no answers";
    EXPECT_TRUE(Shown(tooltip->questionnaireView.CommentSectionTop));
    EXPECT_EQ(Plain(tooltip->questionnaireView.CommentTextTop), "kept for later");
    EXPECT_TRUE(Shown(tooltip->questionnaireView.Separator));

    card->tooltipEvents->PointHovered(Event(3));
    EXPECT_FALSE(Shown(tooltip->questionnaireView.CommentSectionTop));
    EXPECT_FALSE(Shown(tooltip->questionnaireView.CommentSectionBottom));
    EXPECT_FALSE(Shown(tooltip->questionnaireView.Separator));
}

TEST_F(SessionTooltipTest, TheTooltipSitsOnTheSpeedPointAndDrawsTheDashedLineDown)
{
    card->tooltipEvents->PointHovered(Event(2, false));
    QWidget* world = tooltip->view.root->parentWidget();
    // The hover was on the score line, yet the tooltip goes to the speed value 1.5 at x 3. Both
    // points are taken in the coordinates of the tooltip's parent.
    const QPointF speedPoint = ChartWorld::Of(chart, {3, 1.5}, world) + tooltip->TooltipOffset;
    EXPECT_NEAR(tooltip->Anchor().x(), speedPoint.x(), 1);
    EXPECT_NEAR(tooltip->Anchor().y(), speedPoint.y(), 1);
    ASSERT_TRUE(Shown(card->view.dashLine));
    // The dashed line ends at the chart's zero height, measured in the line's own parent.
    EXPECT_NEAR(card->view.dashLine->To().y(), ChartWorld::Of(chart, {3, 0}, card->view.dashLine->parentWidget()).y(), 1);
    EXPECT_EQ(PointerCursor::Instance()->CurrentCursor(), PointerCursor::Type::Hand);

    tooltip->GraphPointUnhover();
    EXPECT_FALSE(Shown(tooltip->view.root));
    EXPECT_FALSE(Shown(card->view.dashLine));
    EXPECT_EQ(PointerCursor::Instance()->CurrentCursor(), PointerCursor::Type::Default);

    card->view.speedToggle->SetIsOn(false);
    card->tooltipEvents->PointHovered(Event(2, false));
    const QPointF scorePoint = ChartWorld::Of(chart, {3, graph->RenderedPoints[2].Score}, world) + tooltip->TooltipOffset;
    EXPECT_NEAR(tooltip->Anchor().y(), scorePoint.y(), 1) << "without the speed line: at the hovered point";
    EXPECT_FALSE(Shown(card->view.dashLine));
}

TEST_F(SessionTooltipTest, AnOpenDropdownOrABlockerUnderThePointerSuppressesTheTooltip)
{
    card->view.period->Show();
    ASSERT_TRUE(card->view.period->IsExpanded());
    EXPECT_TRUE(card->blocker->HasBlockers());
    card->tooltipEvents->PointHovered(Event(1));
    EXPECT_FALSE(Shown(tooltip->view.root));
    card->view.period->Hide();
    EXPECT_FALSE(card->blocker->HasBlockers());

    card->view.highlightToggle->SetIsOn(true);  // the highlight chooser over the graph
    EXPECT_TRUE(card->blocker->HasBlockers());
    card->view.highlightToggle->SetIsOn(false);

    auto* over = new QWidget(card->view.plot);
    over->setObjectName("Blocker");
    over->setGeometry(0, 0, 200, 200);
    over->show();
    over->raise();
    // The pointer is reported 10 pixels inside the raised widget, which holds the tooltip back.
    // The widget stays up afterwards; moving the pointer away is enough to let the tooltip return.
    tooltip->PointerPosition = [over] { return over->mapToGlobal(QPoint(10, 10)); };
    card->tooltipEvents->PointHovered(Event(1));
    EXPECT_FALSE(Shown(tooltip->view.root));
    tooltip->PointerPosition = [] { return QPoint(-10000, -10000); };
    card->tooltipEvents->PointHovered(Event(1));
    EXPECT_TRUE(Shown(tooltip->view.root));
}

TEST_F(SessionTooltipTest, NearAWindowEdgeTheBodyMovesInAndThePointerStays)
{
    struct Case {
        const char* name;
        double screenX, shift;
    };
    // A positive shift moves the body right, away from the left edge; a negative one moves it
    // left.
    const Case cases[] = {{"left edge", 60, 50}, {"middle", 640, 0}, {"right edge", 1230, -50}};
    for (const Case& c : cases) {
        // Forgets the last x, so a case does not start from the position of the one before.
        tooltip->prevPosX = -1;
        QWidget* world = tooltip->view.root->parentWidget();
        const QPointF anchor = ChartWorld::Map(screen->window(), {c.screenX, 300}, world);
        tooltip->MoveTo(anchor);
        Engine::SetActive(tooltip->view.root, true);
        // The task runs up to its first wait at once, leaving the body transparent; the step after
        // lets it finish and show the body again.
        tooltip->StartTask(tooltip->RepositionPopup());
        EXPECT_EQ(CanvasGroup::On(tooltip->view.root)->Alpha(), 0) << c.name << ": hidden while placed";
        Step();
        EXPECT_EQ(tooltip->PopupShift(), c.shift) << c.name;
        EXPECT_EQ(CanvasGroup::On(tooltip->view.root)->Alpha(), 1) << c.name;
        const QRect pointer = tooltip->view.Pointer->geometry();
        // The body moved by up to 50, but the pointer's centre stays over the anchor, within 2.5
        // pixels.
        EXPECT_NEAR(tooltip->view.root->mapTo(world, pointer.center()).x(), anchor.x(), 2.5) << c.name;
    }
}

TEST_F(SessionTooltipTest, ThePlacingRunsOnTheStoreAndEndsWithItsTooltip)
{
    // The store's task host sits on an object of its own, so a placing task can outlive the card
    // that started it.
    auto* keeper = new EngineObject("store");
    store->taskHost = Engine::AddComponent<TaskHost>(keeper);
    card->tooltipEvents->PointHovered(Event(4));
    EXPECT_EQ(store->tasksRun, 1);
    card->tooltipEvents->PointHovered(Event(4));
    EXPECT_EQ(store->tasksRun, 1) << "once per new position";
    card->tooltipEvents->PointHovered(Event(1));
    EXPECT_EQ(store->tasksRun, 2);
    // The screen goes before the placing's frame ends: the task stops without touching it,
    // and the floating tooltip goes with its card.
    QPointer<QWidget> floating = tooltip->view.root;
    QPointer<PointTooltipSessionQuestionnaire> gone = tooltip;
    Engine::DestroyImmediate(host);
    host = nullptr;
    // Gives the store frames in which to resume the placing begun for session 1, whose tooltip is
    // already gone.
    StepFrames(2);
    EXPECT_FALSE(floating);
    EXPECT_FALSE(gone);
}

TEST_F(SessionTooltipTest, LeavingHidesAfterATenthOfASecondOfRealTime)
{
    card->tooltipEvents->PointHovered(Event(1));
    Time::SetTimeScale(0);  // a tour step stops game time
    card->tooltipEvents->PointNonHovered();
    // Steps of 0.05 and 0.06 add up to 0.11 seconds, just past the tenth. With game time stopped,
    // a wait in game time would not end here.
    Step(0.05);
    EXPECT_TRUE(Shown(tooltip->view.root));
    Step(0.06);
    EXPECT_FALSE(Shown(tooltip->view.root));
}

TEST_F(SessionTooltipTest, AnswerLabelsSitAboveTheirSessionsInsideTheEdges)
{
    card->view.questions->SetValue(1);  // "HOURS"
    EXPECT_EQ(graph->_currentQuestionnaireId, "q-hours");
    // Its blank second answer is listed and never shown.
    ASSERT_EQ(graph->_currentHighlightedPoints, std::vector<int>({1, 1}));
    EXPECT_EQ(ShownLabels(), 1);
    GraphHighlight* label = graph->_highlights[0];
    EXPECT_EQ(label->Text(), "7.5");
    const QPointF above = ChartWorld::Of(chart, {2, 1.5}, label->parentWidget());
    EXPECT_NEAR(label->geometry().center().x(), above.x(), 2);
    // Widget y grows downward, so a smaller bottom edge means the label is above the point.
    EXPECT_LT(label->geometry().bottom(), above.y());

    card->view.speedToggle->SetIsOn(false);
    const QPointF score = ChartWorld::Of(chart, {2, graph->RenderedPoints[1].Score}, label->parentWidget());
    EXPECT_LT(label->geometry().bottom(), score.y());
    // The label comes down from speed 1.5 to score 1.2. The check before would also pass if it had
    // stayed up, so this one limits the distance.
    EXPECT_GT(label->geometry().bottom(), score.y() - 3 * PopulateGraphSession::LabelLift) << "above the score now";

    graph->FilterPointsByProgram("program b");  // session 1 is not drawn
    EXPECT_EQ(ShownLabels(), 0);
    graph->FilterPointsByProgram("");
    EXPECT_EQ(ShownLabels(), 1) << "the chosen question is kept across renderings";
    card->view.questions->SetValue(0);
    EXPECT_EQ(ShownLabels(), 0);
}

TEST_F(SessionTooltipTest, TheQuestionListHoldsQuestionsWithShortTitles)
{
    QStringList options;
    for (const auto& o : card->view.questions->Options()) options << o.text;
    EXPECT_EQ(options, QStringList({"PRE-POST RESULTS: SHOW NONE", "HOURS", "MOOD"}));
    EXPECT_FALSE(card->view.questions->isHidden());
}

class SessionGraphWithoutResultsTest : public SessionGraphFixture {};

TEST_F(SessionGraphWithoutResultsTest, NoResultsMeanNoLabelsOrAnswersAndNothingElseLost)
{
    for (int i = 0; i < 3; ++i) store->sessions.push_back(Session(i));
    store->sessions[0].sComment = "a comment";
    Build();
    EXPECT_EQ(graph->RenderedPoints.size(), 3u);
    EXPECT_TRUE(card->view.questions->isHidden()) << "no question to offer";
    graph->ShowQuestionnaireResults("q-any");
    EXPECT_EQ(ShownLabels(), 0);
    card->tooltip->PointerPosition = [] { return QPoint(-10000, -10000); };
    card->tooltipEvents->PointHovered({"Baseline0", 0, {1, 1.5}});
    // isVisibleTo() also counts hidden parents below the tooltip's root, without needing a window
    // on screen.
    EXPECT_FALSE(card->tooltip->questionnaireView.QuestionnaireSection->isVisibleTo(card->tooltip->view.root));
    EXPECT_TRUE(card->tooltip->questionnaireView.CommentSectionTop->isVisibleTo(card->tooltip->view.root));
}
}

#include "stats/session/PointTooltipValue.h"

namespace {
TEST_F(SessionTooltipTest, TheTooltipsButtonOpensTheHoveredSession)
{
    std::vector<ChartPointEvent> opened;
    int clicks = 0;
    card->tooltipEvents->SwitchPageAndLoadStats = [&](const ChartPointEvent& e) { opened.push_back(e); };
    card->tooltipEvents->ClickSound = [&] { ++clicks; };
    card->tooltipEvents->PointHovered(Event(1));
    // The click ties the button to session 3 in place of the hovered session 1, so pressing it
    // gives one event, at x 4.
    card->tooltipEvents->PointClicked(Event(3));
    card->view.hover.TooltipButton->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u) << "the listeners were replaced, not added";
    EXPECT_EQ(opened[0].value.x(), 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shown(tooltip->view.root));
}

TEST_F(SessionTooltipTest, AValueLabelShowsTheHoveredValueWithTwoDecimals)
{
    auto* root = new QWidget(card->view.plot);
    auto* value = new Label(QString(), root);
    auto* tip = Engine::AddComponent<PointTooltipValue>(root);
    // Graph and Value are set before Begin(), which hides the root until a hover.
    tip->Graph = chart;
    tip->Value = value;
    tip->Begin();
    EXPECT_TRUE(root->isHidden()) << "hidden when it starts";
    tip->GraphPointHover({"Baseline1", 2, {3, 3.5}});
    EXPECT_EQ(value->Text(), "3.50");
    EXPECT_FALSE(root->isHidden());
    tip->GraphPointUnhover();
    EXPECT_TRUE(root->isHidden());
    card->view.period->Show();
    tip->GraphPointHover({"Baseline1", 2, {3, 3.5}});
    EXPECT_TRUE(root->isHidden()) << "an open dropdown blocks it";
    card->view.period->Hide();
}
}
