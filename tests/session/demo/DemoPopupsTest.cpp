// The demo's popups and the invalid-run popup as the controller reaches them through the
// session's flow: the pre-demo start and cancel, the post-demo wording by program, its show
// again and continue, and the invalid run's return and try again.
#include "session/demo/PopupInvalidTraining.h"
#include "session/demo/PostDemo.h"
#include "session/demo/PreDemo.h"
#include "session/entry/SessionScreensFlow.h"

#include "core/SceneNames.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/popups/PopupFrame.h"

namespace {
// What reaches the scene's own flow.
class RecordingFlow : public SessionFlow {
public:
    int exits = 0, invalidRuns = 0;
    void ExitExerciseIncomplete() override { ++exits; }
    // Both callbacks are dropped unnamed: the tests need only the number of calls that got this
    // far.
    void ShowInvalidRun(std::function<void()>, std::function<void()>) override { ++invalidRuns; }
};

// The fixture puts the three popups on one shared layer and hands two of them to a
// SessionScreensFlow whose inner flow only counts calls. Tests show a popup through the flow, or
// directly for the pre-demo, press its buttons with Click, and then read the counters, the loaded
// scene names and the active state of the layer and exercise.
class DemoPopupsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        QWidget* view = CurrentScene().View();
        view->resize(1100, 800);
        view->show();
        layer = PopupFrame::Layer(view, 70, "SessionPopups");
        preDemo = PreDemoView::Create(layer);
        postDemo = PostDemoView::Create(layer);
        invalid = PopupInvalidTrainingView::Create(layer);
        exercise = new EngineObject("Exercise", CurrentScene().Root());
        // The exercise starts inactive, so finding it active later proves that the pre-demo start
        // switched it on.
        Engine::SetActive(exercise, false);
        preDemo->_exercise = exercise;
        inner = std::make_shared<RecordingFlow>();
        flow.inner = inner;
        flow.postDemo = postDemo;
        flow.invalidTraining = invalid;
        // The flow asks through this function, so a test can change the field between two shows
        // without building the flow again.
        flow.isAssessment = [this] { return assessment; };
        for (const QString& name : {SceneNames::EndUserDashboard})
            SceneManager::Get().Register(name, [this, name](Scene&) { loaded << name; });
    }
    void Click(Button* button)
    {
        // The step after the press lets work left for the next frame, such as a scene load, finish
        // before the test checks it.
        button->Press();
        Step();
    }

    QWidget* layer = nullptr;
    PreDemo* preDemo = nullptr;
    PostDemo* postDemo = nullptr;
    PopupInvalidTraining* invalid = nullptr;
    EngineObject* exercise = nullptr;
    std::shared_ptr<RecordingFlow> inner;
    SessionScreensFlow flow;
    bool assessment = false;
    QStringList loaded;
};
}

TEST_F(DemoPopupsTest, ThePreDemoStartRunsTheTrialAndItsCancelGoesToTheTraineeDashboard)
{
    preDemo->ShowPopup();
    Step();
    EXPECT_TRUE(Engine::ActiveSelf(layer));
    Click(preDemo->view.frame.submit);
    EXPECT_TRUE(Engine::ActiveSelf(exercise));
    EXPECT_FALSE(preDemo->IsOpen());
    EXPECT_FALSE(Engine::ActiveSelf(layer)) << "the popup and its panel";

    preDemo->ShowPopup();
    // Time is stopped first, so the 1 read after the cancel can only come from the cancel path.
    Time::SetTimeScale(0);
    Click(preDemo->view.frame.cancel);
    EXPECT_EQ(Time::TimeScale(), 1);
    // Exactly one entry also shows that the earlier start loaded no dashboard.
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
}

TEST_F(DemoPopupsTest, ThePostDemoWordingFollowsTheProgram)
{
    struct Row {
        const char* name;
        bool assessment;
        QString text;
        // The closing sentence as plain text, looked up in the rendered HTML to show that the text
        // after the heading's tags survives the conversion.
        const char* plainEnd;
    };
    const Row rows[] = {
        {"assessment", true, PostDemo::AssessmentText, "Are you ready to begin or would you like to restart the demo?"},
        {"training", false, PostDemo::TrainingText,
         "Are you ready to begin the session or would you like to see the movement phase again?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        assessment = row.assessment;
        flow.ShowPostDemo([] {});
        Step();
        EXPECT_TRUE(postDemo->IsOpen());
        EXPECT_EQ(postDemo->view._text->Text(), row.text);
        EXPECT_TRUE(postDemo->view._text->Html().contains("align=\"center\"")) << "the heading is centred";
        EXPECT_TRUE(postDemo->view._text->Html().endsWith(QString(row.plainEnd)) ||
                    postDemo->view._text->Html().contains(QString(row.plainEnd)));
        // An escaped bracket would mean the align tag reached the label as visible text instead of
        // being turned into formatting.
        EXPECT_FALSE(postDemo->view._text->Html().contains("&lt;align")) << "no tag is shown as written";
        // Hidden after each row, so the next row's IsOpen check proves a fresh show.
        postDemo->HidePopup(false);
    }
    // The rows compare the label with the same constant the popup uses, so a changed constant
    // would pass there; this literal pins the wording itself.
    EXPECT_TRUE(PostDemo::AssessmentText.startsWith(
        "<align=center><size=120%>Did you follow the targets?</size></align>\n\nDuring the full exercise you will be "
        "asked to identify the primary targets. The difficulty of the exercise will fluctuate"));
}

TEST_F(DemoPopupsTest, ShowAgainStartsTheSessionOverAndContinueAdvancesTheTour)
{
    int resets = 0, advances = 0;
    // Continue is wired on the popup itself, while the show-again action is passed with each
    // ShowPostDemo call. The two counters tell which route a button took.
    postDemo->OnSubmit = [&advances] { ++advances; };
    flow.ShowPostDemo([&resets] { ++resets; });
    Step();
    Click(postDemo->view._showAgain);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(postDemo->IsOpen());
    EXPECT_FALSE(Engine::ActiveSelf(layer)) << "the trial runs again in front of nothing";
    EXPECT_EQ(advances, 0);

    // Show again closed the popup, so it is shown anew before continue is pressed.
    flow.ShowPostDemo([&resets] { ++resets; });
    Step();
    Click(postDemo->view.frame.submit);
    EXPECT_EQ(advances, 1);
    // Still 1 from the first show: continue must not run the reset passed with the second one.
    EXPECT_EQ(resets, 1);
    // The button must stay usable after a press, because the same popup object serves later demos.
    EXPECT_TRUE(postDemo->view.frame.submit->IsInteractable());

    // The cancel is the third way out: it restarts the stopped time and loads the dashboard, as
    // the pre-demo's cancel does.
    Time::SetTimeScale(0);
    Click(postDemo->view.frame.cancel);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
}

TEST_F(DemoPopupsTest, TheInvalidRunPopupRaisesReturnAndTryAgain)
{
    int returns = 0, tries = 0;
    flow.ShowInvalidRun([&returns] { ++returns; }, [&tries] { ++tries; });
    Step();
    EXPECT_TRUE(invalid->IsOpen());
    // The inner flow must stay untouched while the session's popup is set, or the trainee would
    // get two notices for one run.
    EXPECT_EQ(inner->invalidRuns, 0) << "the session's popup, not the scene's notice";
    EXPECT_EQ(invalid->view._text->Text(), PopupInvalidTraining::Text);

    Click(invalid->view.frame.cancel);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(invalid->IsOpen()) << "the exit asks first; its cancel comes back here";

    // Unlike return, try again closes the popup. It can be pressed here because the return left
    // the popup open.
    Click(invalid->view.frame.submit);
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(invalid->IsOpen());
    EXPECT_EQ(returns, 1);

    // A second invalid run replaces both events.
    int later = 0;
    flow.ShowInvalidRun([&later] { ++later; }, [] {});
    Step();
    Click(invalid->view.frame.cancel);
    EXPECT_EQ(later, 1);
    // The first return handler stays at 1, so the new handler took its place and was not added
    // beside it.
    EXPECT_EQ(returns, 1);
}

TEST_F(DemoPopupsTest, WithoutTheSessionsPopupsTheScenesFlowAnswers)
{
    // Only the inner flow is set here, with both popup pointers left unset, so the invalid run
    // falls through to the scene's flow.
    SessionScreensFlow bare;
    bare.inner = inner;
    bare.ShowInvalidRun([] {}, [] {});
    EXPECT_EQ(inner->invalidRuns, 1);
    bare.ExitExerciseIncomplete();
    EXPECT_EQ(inner->exits, 1);
}
