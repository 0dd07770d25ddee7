// The post-session wizard on plain records: the steps of each launch mode, what each step
// shows, skipping, what finishing records (answers at their levels' offsets, the comment), the
// weekly goal, and a failed submission's popup with its resubmit.
#include "session/wizards/PostTraining.h"
#include "tests/session/wizards/PostTrainingFakes.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/popups/PopupComment.h"

#include <utility>

namespace {
// Each test fills store, postStore or services first and then calls Open, which builds and shows
// the wizard in one go. Tests drive it through its buttons and read the outcome from the recorder,
// the two fakes and scenesLoaded.
class PostTrainingTest : public WizardFixture {
protected:
    // The base runs first because it creates the recorder that is dereferenced here for the fakes.
    void SetUp() override
    {
        WizardFixture::SetUp();
        MakePostFakes(*recorder, postStore, services);
    }
    // Program: one post page {a}; phase: {b}, {c}; the chosen mode's: none unless given.
    void ThreeLevels(std::vector<EADItem> exercisePages = {})
    {
        // The empty second argument is the list of pre-session pages; the post pages are the
        // third.
        store->program = Questionnaire("pq", {}, {Page("a", {TextQuestion("a1")})});
        store->phase = Questionnaire("hq", {}, {Page("b", {TextQuestion("b1")}), Page("c", {TextQuestion("c1")})});
        // The chosen mode's questionnaire goes to postStore, not to store. Without pages it still
        // exists but adds no step.
        postStore->chosen = Questionnaire("eq", {}, std::move(exercisePages));
    }
    // Builds with the extra postStore argument, so the base's Build is not used and pre stays
    // null. A failed ASSERT leaves this helper, not the calling test.
    void Open()
    {
        parts = SessionWizards::Build(screen, store, recorder, exercise, loader, postStore);
        post = parts.postTraining;
        ASSERT_TRUE(post);
        TrainingResultsData results;
        results.Score = 1.5f;
        post->Show(results);
        Settle();
    }
    bool Visible(const QWidget* w) const { return Shown(w, post->view.root); }
    // The base's Type works on the pre-session wizard, which is null here, so this one passes post
    // to Widget. UpdateValue stands for the end of editing; setting the text is not enough by
    // itself.
    void TypeHere(int i, const QString& text)
    {
        auto* question = Widget<EADQuestionWidget>(i, post);
        ASSERT_NE(question, nullptr);
        auto* field = qobject_cast<InputField*>(question->GetSelectableInput());
        ASSERT_NE(field, nullptr);
        field->SetText(text);
        question->UpdateValue();
    }

    std::shared_ptr<FakePostStore> postStore;
    std::shared_ptr<ScriptedServices> services;
    // Guarded because the wizard is not owned here: the pointer turns null if the wizard is
    // destroyed.
    QPointer<PostTraining> post;
};
}

TEST_F(PostTrainingTest, AProgrammedSessionHasAStepForEveryPostPageOfEachLevel)
{
    ThreeLevels();
    Open();
    EXPECT_EQ(post->_totalSteps, 4) << "the results, the program's page, the phase's two";
    EXPECT_EQ(post->view._headerText->Text(), "Post Session");
    EXPECT_EQ(post->_stepCircles.size(), 4u);
    // The index is the step. Entry 0 just keeps the others aligned, since the first step's header
    // was checked above.
    const QString titles[] = {"Post Session", "Page a", "Page b", "Page c"};
    for (int step = 1; step < 4; ++step) {
        Next(post);
        EXPECT_EQ(post->_currentStep, step);
        EXPECT_EQ(post->view._headerText->Text(), titles[step]);
    }
    // Three presses lead from step 0 to step 3, the last one; a fourth would submit.
    EXPECT_EQ(services->sent, 0) << "the last page waits for its submit";
    EXPECT_FALSE(Visible(post->view._closeButton)) << "no way out that neither sends nor keeps the session";
}

// Each row needs a fresh fixture, so the loop calls TearDown and SetUp itself. The first round
// discards the one the test framework had set up.
TEST_F(PostTrainingTest, OtherLaunchModesAndAbsentQuestionnairesHaveTheResultsStepOnly)
{
    struct Row {
        const char* name;
        TrainingSceneType mode;
        bool questionnaires;
    };
    for (const Row& row : {Row{"open training", TrainingSceneType::OpenTraining, true},
                           Row{"a programmed session without questionnaires", TrainingSceneType::Training, false}}) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        postStore->mode = row.mode;
        // Open training gets pages at all three levels, four in total, so a single step shows that
        // the mode ignores them and not that there were none.
        if (row.questionnaires) ThreeLevels({Page("d", {TextQuestion("d1")})});
        Open();
        EXPECT_EQ(post->_totalSteps, 1);
        EXPECT_TRUE(post->_stepCircles.empty());
        EXPECT_TRUE(Visible(post->view._nextPageButton));
        EXPECT_EQ(post->view._nextPageButton->Text(), "Submit");
        EXPECT_TRUE(Visible(post->_detailedStatsButton));
        EXPECT_TRUE(Visible(post->_commentSection));
        EXPECT_FALSE(Visible(post->view._skipButton));
        EXPECT_FALSE(Visible(post->_buttonFill));
        const TrialData& last = recorder->Recorded().recordedTrialsList->back();
        // The mode was set after SetUp, so the true value in the open training row can come only
        // from opening the wizard, before any submit.
        EXPECT_EQ(last.bOpenTraining, row.mode == TrainingSceneType::OpenTraining);
        EXPECT_EQ(last.sDualTask, "Count backwards");
    }
}

TEST_F(PostTrainingTest, EachStepShowsTheControlsOfItsPlace)
{
    struct Row {
        int step, total;
        bool comment, skip, wide, stats;
        PostSteps::Fill fill;
    };
    using F = PostSteps::Fill;
    // Step 0 of 1 is first and last at once: it has the comment as well as the statistics button
    // and needs no fill. Step 0 of 4 keeps the comment but has skip and the arrow instead. Step 4
    // of 4 lies past the end and is treated like the last step, 3.
    const Row rows[] = {
        {0, 1, true, false, true, true, F::Hidden},   {0, 4, true, true, false, false, F::Fixed},
        {1, 4, false, true, false, false, F::Hidden}, {2, 4, false, true, false, false, F::Hidden},
        {3, 4, false, false, true, true, F::Flexible}, {4, 4, false, false, true, true, F::Flexible},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "step " << row.step << " of " << row.total);
        // PostSteps::For needs just the two numbers, so the table is checked without a wizard. The
        // second half opens a real one with four steps to see that the widgets follow it.
        const PostSteps::Buttons b = PostSteps::For(row.step, row.total);
        EXPECT_EQ(b.comment, row.comment);
        EXPECT_EQ(b.skip, row.skip);
        EXPECT_EQ(b.wideNext, row.wide);
        EXPECT_EQ(b.detailedStats, row.stats);
        EXPECT_EQ(b.fill, row.fill);
    }

    ThreeLevels();
    Open();
    EXPECT_TRUE(Visible(post->_commentSection));
    EXPECT_TRUE(Visible(post->view._nextPageArrowBtn));
    EXPECT_FALSE(Visible(post->view._nextPageButton));
    EXPECT_TRUE(Visible(post->_buttonFill));
    EXPECT_EQ(post->_buttonFill->width(), post->_buttonWidth) << "the fill holds the wide button's place";
    EXPECT_EQ(post->view._skipButton->Text(), "Skip to Submission");
    Next(post);
    EXPECT_FALSE(Visible(post->_commentSection));
    EXPECT_FALSE(Visible(post->_detailedStatsButton));
    Next(post);
    // Now at step 3 of 4, the last: the wide button and the statistics button return and skip goes
    // away.
    Next(post);
    EXPECT_TRUE(Visible(post->view._nextPageButton));
    EXPECT_TRUE(Visible(post->_detailedStatsButton));
    EXPECT_FALSE(Visible(post->view._skipButton));
}

TEST_F(PostTrainingTest, SkipGoesToThePendingMandatoryPageOrTheLastAndNeverSubmits)
{
    // Step 2 (the phase's first page) is mandatory; the last page, mandatory too, is never pending.
    store->program = Questionnaire("pq", {}, {Page("a", {TextQuestion("a1")})});
    // The steps are 0 results, 1 page a, 2 page b (mandatory) and 3 page c (mandatory).
    store->phase = Questionnaire("hq", {}, {Page("b", {TextQuestion("b1")}, true), Page("c", {TextQuestion("c1")}, true)});
    Open();
    Next(post);
    // Seen from step 1, step 2 is mandatory and unanswered, so the label promises a stop on the
    // way and not the submission.
    EXPECT_EQ(post->view._skipButton->Text(), "Skip");
    Skip(post);
    EXPECT_EQ(post->_currentStep, 2);
    TypeHere(0, "done");
    EXPECT_EQ(post->view._skipButton->Text(), "Skip to Submission") << "the current page is not pending";
    Back(post);
    EXPECT_EQ(post->_currentStep, 1);
    EXPECT_EQ(post->view._skipButton->Text(), "Skip to Submission") << "step 2 is answered now";
    // With nothing pending, skip lands on step 3. That page is mandatory and empty, yet skip stops
    // there and sends nothing.
    Skip(post);
    EXPECT_EQ(post->_currentStep, 3);
    EXPECT_EQ(services->sent, 0);
}

TEST_F(PostTrainingTest, SubmittingRecordsEachLevelsAnswersAtItsOffsetAndTheComment)
{
    ThreeLevels({Page("d", {TextQuestion("d1")})});
    Open();
    // Set directly, without the popup, to see quotes and a line break arrive unchanged in the
    // submitted session.
    post->_sessionComment = "Felt \"sharp\"\nafter the break";
    // Four answers for steps 1 to 4. The blanks around the last one are there to be trimmed: it is
    // recorded as "four".
    for (const char* answer : {"one", "two", "three", " four "}) {
        Next(post);
        TypeHere(0, answer);
    }
    // The wizard is at step 4 of 5, so this press submits.
    Next(post);
    ASSERT_EQ(services->sent, 1);
    const RecordedData& r = recorder->Recorded();
    // Step 1 belongs to the program, steps 2 and 3 to the phase and step 4 to the exercise. Each
    // answer is different, so a level reading from a wrong offset would show another level's text.
    EXPECT_EQ(AnswerKeys(r.ProgramEADPostAnswers), QStringList({"post_a1=one"}));
    EXPECT_EQ(AnswerKeys(r.PhaseEADPostAnswers), QStringList({"post_b1=two", "post_c1=three"}));
    EXPECT_EQ(AnswerKeys(r.ExerciseEADPostAnswers), QStringList({"post_d1=four"}));
    EXPECT_EQ(services->last.Sessions.back().sComment, "Felt \"sharp\"\nafter the break");
    EXPECT_EQ(postStore->counted, 1);
    EXPECT_EQ(postStore->refreshed, 1);
    EXPECT_EQ(postStore->statsNext, 0);
    EXPECT_TRUE(scenesLoaded.isEmpty()) << "the dashboard waits for its fresh data";
    // Ends the pending refresh by hand; the scene may load after this and not before, as the empty
    // list above shows.
    postStore->EndRefresh();
    EXPECT_EQ(scenesLoaded, QStringList({"EndUserDashBoardScene"}));
}

TEST_F(PostTrainingTest, ABlankCommentIsNotRecorded)
{
    Open();
    // A value already on the trial makes the difference visible between leaving the comment alone
    // and overwriting it with an empty one.
    recorder->Recorded().recordedTrialsList->back().sComment = "kept";
    post->_commentButton->onClick.Invoke();
    Settle();
    ASSERT_TRUE(post->_commentPopup->IsOpen());
    // Calls the popup's callback with blanks only. The button keeps its "Add a comment" label, so
    // the text counts as no comment.
    post->_commentPopup->_onSubmit("   ");
    EXPECT_EQ(post->_commentButton->Text(), "Add a comment");
    post->view._nextPageButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(services->last.Sessions.back().sComment, "kept") << "nothing written over it";
}

TEST_F(PostTrainingTest, TheDetailedStatisticsButtonChecksThePageThenSubmitsForTheStatisticsPage)
{
    // Two steps: the results and a mandatory page, which is therefore the last and has the
    // statistics button.
    store->program = Questionnaire("pq", {}, {Page("a", {TextQuestion("a1")}, true)});
    Open();
    Next(post);
    post->_detailedStatsButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(services->sent, 0) << "a mandatory last page left empty stops it, as next does";
    TypeHere(0, "fine");
    post->_detailedStatsButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(services->sent, 1);
    // This flag is what sets the button apart from a plain submit, which leaves statsNext at 0.
    EXPECT_EQ(postStore->statsNext, 1);
    EXPECT_EQ(AnswerKeys(recorder->Recorded().ProgramEADPostAnswers), QStringList({"post_a1=fine"}));
}

TEST_F(PostTrainingTest, AFailedSubmissionGivesTheButtonsBackAndThePopupSendsItAgain)
{
    // The replies are used in order, one per send: two failures, then a success.
    services->answers = {false, false, true};
    Open();
    post->view._nextPageButton->onClick.Invoke();
    Settle();
    ASSERT_EQ(services->sent, 1);
    PopupHandleFailedSessionSubmit* popup = post->_failedSessionSubmitPopup;
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsOpen());
    // The failed attempt must end completely, with the flag cleared, both buttons usable and the
    // loading icon gone, or the user could not go on.
    EXPECT_FALSE(post->IsSubmitting());
    EXPECT_TRUE(post->view._nextPageButton->Interactable());
    EXPECT_TRUE(post->_detailedStatsButton->Interactable());
    EXPECT_FALSE(post->_loadingIcon->isVisibleTo(post->view.root));
    EXPECT_EQ(postStore->counted, 0) << "a failure counts nothing";

    ASSERT_TRUE(popup->ResubmitSession);
    popup->ResubmitSession();
    Settle();
    EXPECT_EQ(services->sent, 2);
    EXPECT_TRUE(popup->IsOpen()) << "a second failure shows the popup again";
    popup->ResubmitSession();
    Settle();
    EXPECT_EQ(services->sent, 3);
    // Three sends but one success, so the session is counted once.
    EXPECT_EQ(postStore->counted, 1);
    postStore->EndRefresh();
    EXPECT_EQ(scenesLoaded, QStringList({"EndUserDashBoardScene"}));
}

TEST_F(PostTrainingTest, TheWeeklyGoalGrowsAndTheStreakOnlyWhenTheGoalIsReached)
{
    struct Row {
        int current, streak, total, current2, streak2;
    };
    // A streak grows when the count arrives exactly at the goal: 4 becomes 5 of 5 and the streak 2
    // becomes 3. Going from 6 to 7 of 5 is already past it, so the streak stays 2. A goal of 0
    // still counts the session, 2 to 3, but leaves the streak at 1.
    for (const Row& row : {Row{4, 2, 5, 5, 3}, Row{6, 2, 5, 7, 2}, Row{0, 0, 1, 1, 1}, Row{2, 1, 0, 3, 1}}) {
        // CountSession changes both numbers in place, so each row works on copies.
        int current = row.current, streak = row.streak;
        WeeklyGoal::CountSession(current, streak, row.total);
        EXPECT_EQ(current, row.current2) << row.current << " of " << row.total;
        EXPECT_EQ(streak, row.streak2) << row.current << " of " << row.total;
    }
}
