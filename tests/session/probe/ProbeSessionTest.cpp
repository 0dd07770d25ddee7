// The probe in a headless session: the real controller on the real balls with the scene's
// probe behind its port. Picks are ignored while the question shows, and the answers reach
// the recorder's probe text.
#include "engine/input/Input.h"
#include "session/probe/VXTAProbePort.h"
#include "tests/session/probe/ProbeFixture.h"
#include "tests/training/controller/TrainingFixture.h"

namespace {
// Named apart from the other suites' fakes: both live in this test program.
class ProbeRecordingServices : public RecordingServices {
public:
    QString CurrentSessionID() const override { return QStringLiteral("session-1"); }
    QString CurrentVXP() const override { return {}; }
    QString CurrentVXPPh() const override { return {}; }
    QString CurrentVXSG() const override { return {}; }
    float ExerciseStartSpeed() const override { return 1; }
    void HoldSessionRecord(std::shared_ptr<CapturedData>) override {}
    QString UserId() const override { return {}; }
    QString OrgId() const override { return {}; }
    void PostSessionInProgress(const TrialData&) override {}
    void SaveCapturedData(const CapturedData&, const std::optional<EADResults>&, const std::optional<EADResults>&,
                          const std::optional<EADResults>&, std::function<void(bool)> done) override
    {
        // Reports success inside the call, so a session waiting for the save goes on without
        // another step. An empty callback is allowed.
        if (done) done(true);
    }
    bool SaveLocally(const LocalSessionData&) override { return true; }
};

CurrentExerciseData ProbedExercise()
{
    CurrentExerciseData e;
    e.sPlayMode = "Full";
    e.fInitial_Speed = 1.0f;
    e.sTrialMode = "FixedAdaptive";
    e.iTargets = 2;
    e.iObjects = 4;
    e.fTrialDuration = 2;
    e.iTrials = 2;
    e.fAnswerDuration = 1.5f;
    e.VXeTemplate = "Core";
    return e;
}
}

class ProbeSessionTest : public TrainingFixture {
protected:
    void SetUp() override
    {
        TrainingFixture::SetUp();
        // Key state is shared by the whole program, so it is cleared here and again in TearDown to
        // keep a held key from reaching another test.
        Input::Install();
        Input::ResetForTests();
        CurrentScene().View()->resize(1280, 800);
        parts = ProbeScene::Build(CurrentScene().View(), CurrentScene().Root(),
                                  {[this] { return ead; }, media, std::make_shared<FakeProbeAudio>()});
        EAD e;
        e.Instance = "ead";
        // This fixture doesn't replace the manager's draw, so the interval and chance of 1 are
        // what give the first trial its probe. With a single probe in the list, later trials have
        // none.
        e.VXTA = Definition({Probe("a", "image", 0, 0)}, 1, 1, true);
        ead = e;
        probe.reset();
    }
    void TearDown() override
    {
        Input::ResetForTests();
        TrainingFixture::TearDown();
    }
    std::optional<EAD> ead;
    std::shared_ptr<FakeProbeMedia> media = std::make_shared<FakeProbeMedia>();
    ProbeScene::Parts parts;
};

TEST_F(ProbeSessionTest, PicksAreIgnoredUnderTheQuestionAndTheAnswerReachesTheProbeText)
{
    data->exercise = ProbedExercise();
    auto services = std::make_shared<ProbeRecordingServices>();
    auto* recorder = Engine::AddComponent<RecordedDataManager>(new EngineObject("Recorder", CurrentScene().Root()));
    recorder->SetServices(services);
    ExecuteProtocol& p = MakeProtocol(nullptr, recorder);
    // The probe's port must be in place before SetPorts hands the ports to the controller, as that
    // is how the controller reaches the popups.
    ports.probe = parts.port;
    p.SetPorts(ports);
    // The scene was built before the controller and the recorder existed, so the manager is joined
    // to them by hand. The recorder checked at the end must be the one the manager writes to.
    parts.manager->_executeProtocol = &p;
    parts.manager->_recordedDataManager = recorder;
    UseArena(5);
    Step(Frame);
    PressKey(Qt::Key_A);

    // The next-up notice holds the presentation until it closes.
    ASSERT_TRUE(StepUntil([&] { return parts.nextUp->IsShowing(); }, 200, Frame));
    EXPECT_TRUE(parts.port->IsInVXTAPopup());
    ASSERT_TRUE(StepUntil([&] { return !parts.nextUp->IsShowing(); }, 40, Frame)) << "closes after 3 s";

    ASSERT_TRUE(StepUntil([&] { return parts.question->IsShowing(); }, 200, Frame));
    // Tries both ways of picking, the mouse and a number key. The frame between key down and key
    // up gives the controller a chance to see the press, so the zero count means it was ignored.
    Click(0);
    Input::InjectKeyDown(Qt::Key_1);
    Step(Frame);
    Input::InjectKeyUp(Qt::Key_1);
    EXPECT_EQ(p.ClickCounter, 0) << "no pick while the question shows";

    auto* choice = qobject_cast<EADQuestionSelectSimple*>(parts.question->Section()->QuestionWidgets.front().data());
    ASSERT_TRUE(choice);
    // Option 1 is the correct one in Probe's template, and the results below depend on it. The
    // choice only reveals; Return then submits without waiting out the two seconds.
    choice->_options[1]->Press();
    Input::InjectKeyDown(Qt::Key_Return);
    Step(Frame);
    Input::InjectKeyUp(Qt::Key_Return);
    ASSERT_FALSE(parts.question->IsShowing());
    ASSERT_TRUE(StepUntilState("TrialAnswerState", 20));
    // The same click as under the question now counts, which shows that the earlier one was held
    // back by the popup and had not simply missed.
    Click(0);
    EXPECT_EQ(p.ClickCounter, 1) << "picks count again once the question closed";

    // The size is asserted first, so that the text is built from exactly one recorded answer.
    ASSERT_EQ(recorder->Recorded().VXTAAnswers.size(), 1u);
    const QString text = RecordedDataManager::FormatVXTAAnswers(recorder->Recorded().VXTAAnswers);
    // The keys join an index and the probe's Instance, here 0 and "a". All values are written as
    // quoted strings, even the number of questions and the correct flag, which is "True" with a
    // capital.
    EXPECT_TRUE(text.contains("\"vxta_0_a\":\"1\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"vxta_0_a_correct\":\"True\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"VXTANumQuestions\":\"1\"")) << text.toStdString();
    EXPECT_TRUE(parts.port->WasVXTASuccessful());
    EXPECT_TRUE(parts.port->HasVXTA());
    // The score and the total count answered questions: one was asked and it was right, although
    // the exercise has a second trial.
    EXPECT_EQ(parts.port->Score(), 1);
    EXPECT_EQ(parts.port->Total(), 1);
}
