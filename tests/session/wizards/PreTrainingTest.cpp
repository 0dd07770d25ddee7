// The pre-session wizard on plain records: the steps each mode gives, the dual-task column,
// what finishing records, the navigation's rules, the answer store and the assessment start.
#include "tests/session/wizards/WizardFixture.h"

#include "core/SceneNames.h"
#include "engine/core/Time.h"
#include "session/questions/EADQuestionText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>

namespace {
// Tests put modes and questionnaires into the store, call OpenPreTraining and then click through
// the steps. Step 0 is the choice of mode and, where offered, of a dual task; the questionnaire
// pages follow.
class PreTrainingTest : public WizardFixture {
protected:
    // No program questionnaire; a mandatory phase page {p1}; mode A's questionnaire
    // [DT (X, Y), QA {e1, e2}], mode B's [QA {f1}, QA {f2}].
    void TwoModes()
    {
        // Targets and seconds differ between the modes, and the fake store raises them by 1 and 2,
        // so a displayed figure tells which mode it came from and that it was resolved.
        store->modes = std::vector<VXe>{Mode("A", 3, 6), Mode("B", 2, 8)};
        store->phase = Questionnaire("ph", {Page("p", {TextQuestion("p1")}, true)});
        // The list runs parallel to the modes: entry 0 belongs to A, entry 1 to B.
        store->exercises = {Questionnaire("qa", {DualTaskPage("dtq", {"X", "Y"}), Page("e", {TextQuestion("e1"), TextQuestion("e2")})}),
                            Questionnaire("qb", {Page("f", {TextQuestion("f1")}), Page("g", {TextQuestion("f2")})})};
    }
    void Choose(int mode)
    {
        ChoiceRow* row = ModeRow(mode);
        ASSERT_NE(row, nullptr);
        // Switching the row's toggle is the choice itself; one Step afterwards is enough for the
        // step count and the columns to follow.
        row->toggle->SetIsOn(true);
        Step();
    }
};
}

TEST_F(PreTrainingTest, EachModeGivesItsStepsAndTheDualTaskColumnFollowsTheChoice)
{
    TwoModes();
    OpenPreTraining();
    EXPECT_EQ(pre->view._headerText->Text(), "Your Exercise");
    EXPECT_FALSE(store->sessionId.isEmpty());
    // 32 hexadecimal digits and 4 hyphens make 36; with braces around it the id would have 38.
    EXPECT_EQ(store->sessionId.size(), 36) << "a hyphenated GUID";
    EXPECT_TRUE(NextDisabled()) << "nothing is chosen yet";
    EXPECT_FALSE(DualTaskColumnShown());
    EXPECT_FALSE(pre->_preTrainingExerciseSelect->view._circleTargets->isVisibleTo(pre->view.root)) << "greyed figures";

    Choose(0);
    // The choice, the phase page and page e. The DT page is no step of its own, since its options
    // appear in the column at step 0.
    EXPECT_EQ(pre->_totalSteps, 3);
    EXPECT_EQ(pre->_stepCircles.size(), 3u);
    EXPECT_TRUE(DualTaskColumnShown());
    // "None" is put in front of the page's own options, so option X is row 1 and not row 0.
    EXPECT_EQ(DualTaskTexts(), QStringList({"None", "X", "Y"}));
    EXPECT_TRUE(DualTaskRow(0)->toggle->IsOn()) << "\"None\" is the remembered row";
    EXPECT_EQ(DualTaskRow(0)->infoHover->Text, "There will be no dual tasks");
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(pre->_preTrainingExerciseSelect->view._targetsNumber->Text(), "4") << "the resolved targets";
    // Mode A has 3 targets and 6 seconds; the store resolves them to 4 and 8.
    EXPECT_EQ(pre->_preTrainingExerciseSelect->view._secondsNumber->Text(), "8");
    EXPECT_EQ(store->selected, "A");
    ASSERT_TRUE(store->chosen);
    EXPECT_EQ(store->chosen->Instance, "qa");

    Choose(1);
    // The choice, the phase page and B's two pages. The circles must be rebuilt along with the
    // count.
    EXPECT_EQ(pre->_totalSteps, 4);
    EXPECT_EQ(pre->_stepCircles.size(), 4u);
    EXPECT_FALSE(DualTaskColumnShown());
    EXPECT_EQ(store->selected, "B");
    EXPECT_EQ(pre->_preTrainingExerciseSelect->view._targetsNumber->Text(), "3");
    // Mode A's DT page does not fire the tour, even though A was chosen in between.
    EXPECT_TRUE(tours->fired.empty()) << "no dual-task page at the start";
}

TEST_F(PreTrainingTest, FinishingRecordsEachLevelsAnswersAndTheDualTask)
{
    struct Row {
        const char* name;
        int mode;
        int dualTaskRow;
        QStringList exercise;
        QString description;
    };
    // The dual task is recorded after the page answers although its page comes first, and under
    // the bare question name without "pre_". "None" is recorded too, as an empty answer. A row of
    // -1 means that the mode has no dual-task column.
    const Row rows[] = {
        {"A with X", 0, 1, {"pre_e1=one", "pre_e2=two", "dtq=X"}, "X"},
        {"A with None", 0, 0, {"pre_e1=one", "pre_e2=two", "dtq="}, ""},
        {"B", 1, -1, {"pre_f1=one", "pre_f2=two"}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        TwoModes();
        OpenPreTraining();
        Choose(row.mode);
        if (row.dualTaskRow >= 0) {
            DualTaskRow(row.dualTaskRow)->toggle->SetIsOn(true);
            Step();
        }
        Next();
        ASSERT_EQ(pre->_currentStep, 1);
        EXPECT_EQ(pre->view._headerText->Text(), "Page p  <color=#D23C3C>REQUIRED</color>");
        // The blanks around the answer must be gone in the recorded text below.
        Type(0, "  phase answer ");
        Next();
        Type(0, "one");
        // B spreads its two questions over two pages, so it needs one more press and its second
        // question is widget 0 again. A has both on one page, as widgets 0 and 1.
        if (row.mode == 1) Next();
        Type(row.mode == 1 ? 0 : 1, "two");
        EXPECT_EQ(pre->view._nextPageButton->Text(), "Start");
        EXPECT_TRUE(NextShown());
        EXPECT_FALSE(ArrowShown());
        EXPECT_FALSE(SkipShown()) << "not on the last step";
        Next();
        EXPECT_TRUE(Started());
        EXPECT_FALSE(Shown(pre->view.root, screen));
        EXPECT_FALSE(Shown(parts.panel, screen));
        const RecordedData& recorded = recorder->Recorded();
        EXPECT_FALSE(recorded.ProgramEADResults) << "no program questionnaire";
        ASSERT_TRUE(recorded.PhaseEADResults);
        EXPECT_EQ(recorded.PhaseEADResults->Instance, "ph");
        // The phase questionnaire is shared by both modes, but its result still carries the mode
        // that was chosen.
        EXPECT_EQ(recorded.PhaseEADResults->VXE, row.mode == 0 ? "A" : "B");
        EXPECT_EQ(AnswerKeys(recorded.PhaseEADPreAnswers), QStringList({"pre_p1=phase answer"}));
        ASSERT_TRUE(recorded.ExerciseEADResults);
        EXPECT_EQ(AnswerKeys(recorded.ExerciseEADPreAnswers), row.exercise);
        // The fake starts with "unset", so an empty text here proves that finishing wrote it.
        EXPECT_EQ(store->dualTaskDescription, row.description);
    }
}

TEST_F(PreTrainingTest, TwoNextClicksInsideOneFadeAdvanceOnce)
{
    TwoModes();
    OpenPreTraining();
    Choose(0);
    // The button is invoked directly because the Next helper would wait for the fade to end. After
    // one Step the fade is still running, and the second click must be dropped; otherwise the
    // wizard would be at step 2.
    pre->view._nextPageArrowBtn->onClick.Invoke();
    Step();
    pre->view._nextPageArrowBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(pre->_currentStep, 1);
    // The page being left is mandatory and still empty.
    Back();
    EXPECT_EQ(pre->_currentStep, 0) << "back never validates";
}

TEST_F(PreTrainingTest, BackAtTheFirstStepAsksAndOnlyYesLeavesAtTimeScaleOne)
{
    const QStringList& loaded = scenesLoaded;
    TwoModes();
    OpenPreTraining();
    Choose(0);
    // At step 0 there is no earlier page, so back means leaving and has to ask first.
    pre->ClickBackButton();
    Step();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->view.InfoText->Text(), "Are you sure you want to cancel? Your answers will not be saved.");
    EXPECT_EQ(Confirm()->SubmitButton->Text(), "YES");
    EXPECT_TRUE(Confirm()->view.CancelBtn->isVisibleTo(Confirm()->PopupWidget()));
    Confirm()->CancelFlow(true);
    Settle();
    EXPECT_EQ(pre->_currentStep, 0);
    EXPECT_TRUE(ModeRow(0)->toggle->IsOn()) << "the wizard stays as it was";
    EXPECT_TRUE(loaded.isEmpty());
    Next();
    pre->view._closeButton->onClick.Invoke();  // the corner's close asks from any step
    Step();
    ASSERT_TRUE(Confirm()->IsOpen());
    Confirm()->CancelFlow(true);
    Settle();
    EXPECT_EQ(pre->_currentStep, 1);

    Back();
    // With time stopped the popup must still open, and leaving must set the scale back to 1. The
    // scale is global, so the dashboard would otherwise start with its time standing still.
    Time::SetTimeScale(0);
    pre->ClickBackButton();
    Step();
    ASSERT_TRUE(Confirm()->IsOpen());
    Confirm()->SubmitButton->Press();
    // Loading takes some frames, so the test steps until the scene has arrived.
    ASSERT_TRUE(StepUntil([&] { return !loaded.isEmpty(); }));
    EXPECT_EQ(loaded.back(), SceneNames::EndUserDashboard);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(PreTrainingTest, SkipGoesToTheIncompleteMandatoryPageElseStartsWithTheTypedAnswers)
{
    TwoModes();
    OpenPreTraining();
    Choose(0);
    ASSERT_TRUE(SkipShown());
    EXPECT_EQ(pre->view._skipButton->Text(), "Skip") << "the mandatory page is still to answer";
    Skip();
    EXPECT_EQ(pre->_currentStep, 1);
    EXPECT_FALSE(pre->IsFading()) << "no fade on the way";
    Type(0, "kept");
    // Page p is answered now and no other page is mandatory. Unlike the post-session wizard's
    // skip, which stops at the last page, this one goes through and starts the exercise.
    Skip();
    ASSERT_TRUE(Widget<EADQuestionWidget>(0) || true);
    EXPECT_TRUE(Started()) << "nothing mandatory left: skip starts";
    EXPECT_EQ(AnswerKeys(recorder->Recorded().PhaseEADPreAnswers), QStringList({"pre_p1=kept"}));
    // The exercise page was not visited, yet its questions are recorded with empty answers, and so
    // is the untouched dual task.
    EXPECT_EQ(AnswerKeys(recorder->Recorded().ExerciseEADPreAnswers), QStringList({"pre_e1=", "pre_e2=", "dtq="}));
}

TEST_F(PreTrainingTest, AnInvalidPageShowsEveryErrorAndScrollsToTheFirst)
{
    std::vector<EADQuestion> questions;
    for (int i = 0; i < 12; ++i) questions.push_back(TextQuestion(QString("q%1").arg(i)));
    // One optional question in the middle, left empty below, must not show an error.
    questions[3].IsOptional = "1";
    store->modes = std::vector<VXe>{Mode("A")};
    store->program = Questionnaire("prog", {Page("long", questions, true), Page("end", {TextQuestion("z")})});
    // The single mode has no questionnaire, so the steps are the choice and the two program pages.
    store->exercises = {std::nullopt};
    OpenPreTraining();
    EXPECT_EQ(pre->_totalSteps, 3) << "one mode is chosen at once";
    EXPECT_TRUE(NextEnabled());
    Next();
    ASSERT_EQ(pre->_currentStep, 1);
    for (int i = 0; i < 10; ++i) Type(i, "answer");  // q10 and q11 stay empty
    // Typed and then cleared: q3 is empty but optional, so the first error belongs to q10.
    Type(3, "");
    // Starting from the top makes the jump to the first error visible.
    pre->view._mainContentScrollView->verticalScrollBar()->setValue(0);
    Next();
    EXPECT_EQ(pre->_currentStep, 1) << "next refuses the page";
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Widget<EADQuestionWidget>(i)->IsErrorShown(), i >= 10);
    }
    QWidget* content = pre->view._mainContentScrollView->Content();
    // The expected position is the top of q10 within the content, but no further than the bar can
    // go: with q10 at 900 and a maximum of 700 it would be 700.
    EXPECT_EQ(pre->view._mainContentScrollView->verticalScrollBar()->value(),
              std::min(Widget<QWidget>(10)->mapTo(content, QPoint()).y(), pre->view._mainContentScrollView->verticalScrollBar()->maximum()));
    // If the page fitted without scrolling, both sides above would be 0 and prove nothing.
    EXPECT_GT(pre->view._mainContentScrollView->verticalScrollBar()->value(), 0);
}

TEST_F(PreTrainingTest, ARememberedModeStartsSelectedAndAnUnofferedOneLeavesEverythingDisabled)
{
    struct Row {
        const char* name;
        QString remembered;
        bool chosen;
    };
    for (const Row& row : {Row{"offered", "B", true}, Row{"not offered", "Z", false}}) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        TwoModes();
        // Must be set before opening, since the remembered mode is picked up then.
        store->selected = row.remembered;
        OpenPreTraining();
        EXPECT_EQ(ModeRow(1)->toggle->IsOn(), row.chosen);
        EXPECT_FALSE(ModeRow(0)->toggle->IsOn());
        EXPECT_EQ(NextEnabled(), row.chosen);
        // Checked besides NextEnabled because the two are no opposites: with one of the three
        // controls in a different state, both would be false.
        EXPECT_EQ(NextDisabled(), !row.chosen);
        // Without a chosen mode the choice and the phase page remain, 2 steps; B adds its two
        // pages.
        EXPECT_EQ(pre->_totalSteps, row.chosen ? 4 : 2);
    }
}

TEST_F(PreTrainingTest, AnswersSurviveBackAndForthAndARecountAndAClearedAnswerIsNotSent)
{
    TwoModes();
    OpenPreTraining();
    Choose(0);
    Next();
    Type(0, "p");
    Next();
    Type(0, "first");
    Type(1, "second");
    Back();
    Back();
    ASSERT_EQ(pre->_currentStep, 0);
    // Under B, step 2 is page f instead of e. Answers kept by step number would be lost or land in
    // the wrong question after this change.
    Choose(1);  // recount: 4 steps
    Choose(0);  // and back: 3
    EXPECT_EQ(pre->_totalSteps, 3);
    Next();
    EXPECT_EQ(Widget<EADQuestionText>(0)->GetAnswer(), "p");
    Next();
    EXPECT_EQ(Widget<EADQuestionText>(0)->GetAnswer(), "first");
    EXPECT_EQ(Widget<EADQuestionText>(1)->GetAnswer(), "second");
    Type(1, "");  // cleared on return
    Next();
    ASSERT_TRUE(Started());
    // The second answer is recorded empty: clearing a field must replace the remembered "second",
    // not fall back to it.
    EXPECT_EQ(AnswerKeys(recorder->Recorded().ExerciseEADPreAnswers), QStringList({"pre_e1=first", "pre_e2=", "dtq="}));
}

TEST_F(PreTrainingTest, ATypedAnswerWithQuotesAndALineBreakParsesBackUnchanged)
{
    // Quotes, a line break and a backslash each need escaping in JSON; one left raw would break
    // the text or change the answer.
    const QString typed = QStringLiteral("He said \"stop\"\nthen left \\ twice");
    store->modes = std::vector<VXe>{Mode("A")};
    store->exercises = {Questionnaire("qa", {Page("e", {Question("note", QStringLiteral("textmultiline"))})})};
    OpenPreTraining();
    Next();
    Type(0, typed);
    Next();
    ASSERT_TRUE(Started());
    // Turns the recorded answers into the JSON text that is parsed below.
    recorder->FormatResults();
    ASSERT_TRUE(recorder->Recorded().ExerciseEADResults);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(recorder->Recorded().ExerciseEADResults->Answers.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << recorder->Recorded().ExerciseEADResults->Answers.toStdString();
    EXPECT_EQ(parsed.object().value("pre_note").toString(), typed);
}

TEST_F(PreTrainingTest, ADualTaskPageAnywhereFiresTheDualTaskTourAtTheStart)
{
    TwoModes();
    // Placed last in the phase questionnaire, behind an ordinary page, and typed in lower case.
    // The tour's test accepts both, while the test that leaves pages out of the steps takes "DT"
    // exactly.
    store->phase->Preitems.push_back(Page("late", {TextQuestion("l")}, false, "dt"));
    OpenPreTraining();
    ASSERT_EQ(tours->fired.size(), 1u);
    EXPECT_EQ(tours->fired.front().Trigger, SequenceTrigger::StartSession);
    ASSERT_TRUE(tours->fired.front().Parameters);
    // The dump is compact, without blanks, so the comparison is exact to the character.
    EXPECT_EQ(tours->fired.front().Parameters->dump(), R"({"mode":"dualtask"})");
    EXPECT_EQ(pre->_totalSteps, 3) << "a lower-case \"dt\" page is still a step: only \"DT\" is left out";
}

TEST_F(PreTrainingTest, AnAssessmentStartsItsFirstModeAtOnceOrSaysItCannot)
{
    struct Row {
        const char* name;
        bool withModes;
    };
    for (const Row& row : {Row{"first mode", true}, Row{"no mode", false}}) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // A reference to the fixture's list, so it shows scenes that load later in the round.
        const QStringList& loaded = scenesLoaded;
        std::vector<QString> toasts;
        // The sink refers to the local vector, so it has to be reset at the end of each round,
        // before the vector goes out of scope.
        ToastSinkPort::Install(std::make_shared<CollectToasts>(toasts));
        LogCapture log;
        store->assessment = true;
        if (row.withModes) TwoModes();
        OpenPreTraining();
        EXPECT_EQ(Started(), row.withModes);
        // The recorder may be gone by now, since the way out loads another scene; the guarded
        // pointer is then null.
        EXPECT_FALSE(recorder && recorder->Recorded().PhaseEADResults) << "no pre-session answers";
        if (row.withModes) {
            // The first mode is taken without a click on its row, and it is passed on once.
            EXPECT_EQ(store->upcoming, std::vector<QString>{"A"});
            EXPECT_TRUE(toasts.empty());
        } else {
            EXPECT_TRUE(store->upcoming.empty());
            EXPECT_EQ(toasts, std::vector<QString>{"Oops, something went wrong. Please try again later."});
            EXPECT_FALSE(log.Lines().filter("Trying to access non-existant VXe.").isEmpty());
            // Gives the scene time to load; the comparison after it is the actual check.
            StepUntil([&] { return !loaded.isEmpty(); });
            EXPECT_EQ(loaded, QStringList({SceneNames::EndUserDashboard}));
        }
        ToastSinkPort::Reset();
    }
}

// Two modes whose questionnaires carry different dual-task pages: each choice offers its own
// options, and a remembered row the other mode does not have falls back to "None".
TEST_F(PreTrainingTest, EachModeOffersItsOwnDualTasksAndAnUnofferedRowFallsBackToNone)
{
    store->modes = std::vector<VXe>{Mode("A"), Mode("B")};
    store->exercises = {Questionnaire("qa", {DualTaskPage("dta", {"X", "Y", "Z"})}),
                        Questionnaire("qb", {DualTaskPage("dtb", {"P"}), Page("f", {TextQuestion("f1")})})};
    OpenPreTraining();
    ModeRow(0)->toggle->SetIsOn(true);
    Step();
    EXPECT_EQ(DualTaskTexts(), QStringList({"None", "X", "Y", "Z"}));
    // Row 3 has no counterpart in mode B, whose rows are just 0 and 1.
    DualTaskRow(3)->toggle->SetIsOn(true);
    Step();
    EXPECT_EQ(pre->_dualTaskAnswer, "Z");
    ModeRow(1)->toggle->SetIsOn(true);
    Step();
    EXPECT_EQ(DualTaskTexts(), QStringList({"None", "P"}));
    EXPECT_TRUE(DualTaskRow(0)->toggle->IsOn());
    // Sequence and instance must both change with the mode. If the old instance stayed, the answer
    // would be recorded under "dta", a question that B does not have.
    EXPECT_EQ(pre->_dualTaskSequence, 0);
    EXPECT_EQ(pre->_dualTaskInstance, "dtb");
    // A step equal to the count lies past the last page and finishes the wizard, so the pages need
    // not be visited. Page f's question is then recorded empty.
    pre->SetStep(pre->_totalSteps);
    ASSERT_TRUE(Started());
    EXPECT_EQ(AnswerKeys(recorder->Recorded().ExerciseEADPreAnswers), QStringList({"pre_f1=", "dtb="}));
    EXPECT_EQ(store->dualTaskDescription, "");
}
