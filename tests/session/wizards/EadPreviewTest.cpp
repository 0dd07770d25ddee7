// The questionnaire preview on plain records: its steps and captions, its ways out, the
// dual-task cards with "None", validation on next only, and nothing recorded.
#include "tests/session/wizards/WizardFixture.h"

#include "core/SceneNames.h"
#include "engine/core/Time.h"
#include "session/questions/EADQuestionSelectBig.h"
#include "session/questions/EADQuestionText.h"
#include "training/hud/TrainingExitStore.h"

namespace {
// A trainer's preview goes back to the organisation dashboard, which loads with its data.
class OrganisationExit : public TrainingExitStore {
public:
    // Refers to the fixture's list, which must outlive this store; TearDown resets the port while
    // the list still exists.
    QStringList& loaded;
    explicit OrganisationExit(QStringList& list) : loaded(list) {}
    bool HasStore() const override { return true; }
    // False sends the exit to LoadOrganisationDashboard, the one load this store records.
    bool ReturnsToTraineeDashboard() const override { return false; }
    void LoadOrganisationDashboard(Action beforeShowing) override
    {
        // No scene is loaded: the name is noted and the callback runs at once, within the same
        // call. An empty callback is allowed.
        loaded << SceneNames::OrganizationDashboard;
        if (beforeShowing) beforeShowing();
    }
};

// Leaving is read from `loaded`, which gets one entry for each dashboard load, so its size also
// shows whether an exit ran twice.
class EadPreviewTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TrainingExitPort::Install(std::make_shared<OrganisationExit>(loaded));
    }
    void TearDown() override
    {
        TrainingExitPort::Reset();
        WizardFixture::TearDown();
    }
    // Leaving may take several frames, so it is awaited, with a limit of 60, instead of being
    // checked straight away.
    bool Left() { return StepUntil([&] { return !loaded.isEmpty(); }, 60); }
    bool SkipShownHere() const { return Shown(preview->view._skipButton, preview->view.root); }
    bool WideShownHere() const { return Shown(preview->view._nextPageButton, preview->view.root); }
    QStringList loaded;
};
}

TEST_F(EadPreviewTest, NoPagesLeavesAtOnceWithTheLoaderShown)
{
    // `store->preview` is left as the fixture made it, so the preview opens without a page.
    OpenPreview();
    ASSERT_TRUE(Left());
    EXPECT_EQ(loaded, QStringList({SceneNames::OrganizationDashboard}));
    EXPECT_TRUE(Shown(loader, screen)) << "the loader covers the way back";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(EadPreviewTest, OnePageShowsEndPreviewWithoutSkipAndNextValidatesBeforeLeaving)
{
    // The `true` makes the page required: the header carries the mark and next refuses an empty
    // answer.
    store->preview = {Page("only", {TextQuestion("t")}, true)};
    OpenPreview();
    EXPECT_TRUE(WideShownHere());
    EXPECT_EQ(preview->view._nextPageButton->Text(), "End Preview");
    EXPECT_FALSE(Shown(preview->view._nextPageArrowBtn, preview->view.root));
    EXPECT_FALSE(SkipShownHere());
    EXPECT_TRUE(preview->_stepCircles.empty()) << "one step: no circles";
    EXPECT_FALSE(Shown(preview->view._previousPageArrowBtn, preview->view.root));
    EXPECT_EQ(preview->view._headerText->Text(), "Page only  <color=#D23C3C>REQUIRED</color>");

    Next(preview);
    EXPECT_TRUE(loaded.isEmpty()) << "the required question refuses next";
    EXPECT_TRUE(Widget<EADQuestionWidget>(0, preview)->IsErrorShown());
    auto* field = qobject_cast<InputField*>(Widget<EADQuestionWidget>(0, preview)->GetSelectableInput());
    field->SetText("seen");
    Next(preview);
    ASSERT_TRUE(Left());
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(EadPreviewTest, PagesShowAsTheirTypeSaySkipLeavesUnvalidatedAndNothingIsRecorded)
{
    // An unknown type with an empty title covers two fallbacks: no question widgets are built, and
    // the header reads "Questionnaire".
    EADItem info = Page("info", {});
    info.Type = "INFO";
    info.Desc = Texts("Read this first");
    info.Title = Texts("");
    store->preview = {Page("q", {TextQuestion("a")}, true), DualTaskPage("dtq", {"X", "Y"}), info};
    OpenPreview();
    EXPECT_TRUE(SkipShownHere());
    EXPECT_TRUE(Shown(preview->view._nextPageArrowBtn, preview->view.root));
    EXPECT_EQ(preview->_stepCircles.size(), 3u);
    auto* text = Widget<EADQuestionText>(0, preview);
    ASSERT_NE(text, nullptr);
    // The page is required, so without a text the next click would be refused and the step would
    // stay at 0.
    text->SetValue("typed");
    Next(preview);
    ASSERT_EQ(preview->_currentStep, 1);
    auto* cards = Widget<EADQuestionSelectBig>(0, preview);
    ASSERT_NE(cards, nullptr) << "a \"DT\" page shows the dual-task cards";
    // The page lists two tasks, X and Y; "None" is put in front of them and is on from the start,
    // which makes three cards.
    ASSERT_EQ(cards->_options.size(), 3u);
    EXPECT_EQ(cards->_options[0]->Title, "None");
    EXPECT_TRUE(cards->_options[0]->IsOn());
    EXPECT_EQ(cards->_options[1]->Title, "X");
    // Card positions include "None" but answers do not: card 2 is "Y", whose answer is "1", its
    // place in the page's own list counted from 0.
    cards->ClickCard(2);
    Next(preview);
    ASSERT_EQ(preview->_currentStep, 2);
    EXPECT_TRUE(preview->_questionWidgets.empty()) << "another type: title and description only";
    EXPECT_EQ(preview->view._headerText->Text(), "Questionnaire");
    EXPECT_EQ(preview->view._descriptionUI->Text(), "Read this first");
    EXPECT_EQ(preview->view._nextPageButton->Text(), "End Preview");
    EXPECT_FALSE(SkipShownHere()) << "not on the last page";

    Back(preview);
    EXPECT_EQ(Widget<EADQuestionSelectBig>(0, preview)->GetAnswer(), "1") << "answers come back";
    Back(preview);
    EXPECT_EQ(Widget<EADQuestionText>(0, preview)->GetAnswer(), "typed");
    // Emptied so that next would be refused on this required page; skip has to leave all the same.
    Widget<EADQuestionText>(0, preview)->SetValue("");
    Skip(preview);
    ASSERT_TRUE(Left()) << "skip leaves without validating";
    // Having no recorder also counts as nothing recorded, hence the null check first.
    EXPECT_FALSE(recorder && (recorder->Recorded().ProgramEADResults || recorder->Recorded().PhaseEADResults ||
                              recorder->Recorded().ExerciseEADResults));
}

TEST_F(EadPreviewTest, BackFromTheFirstPageLeavesOnce)
{
    store->preview = {Page("a", {TextQuestion("a")}), Page("b", {TextQuestion("b")})};
    OpenPreview();
    // With time stopped, the exit must still finish and must set the scale back to 1.
    Time::SetTimeScale(0);
    // Both clicks come before a frame has passed, so the second arrives while the first exit is
    // under way and must not start another.
    preview->ClickBackButton();
    preview->ClickBackButton();
    ASSERT_TRUE(Left());
    // The extra frames give a second load time to appear; checked at once, the count of one would
    // prove less.
    StepFrames(5);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}
