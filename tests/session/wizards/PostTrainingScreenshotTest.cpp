// The post-session wizard as a trainee sees it, saved as build/screenshots/post-*.png for a
// person to look at: the results with the probe score and a comment, a post-session page, and
// the popup after a failed submission.
#include "session/wizards/PostTraining.h"
#include "tests/session/wizards/PostTrainingFakes.h"
#include "tests/ui/ScreenshotSupport.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/popups/PopupComment.h"

namespace {
// Builds the wizard over fakes on a screen of fixed size and brings it to a state worth a picture.
// SetUp only prepares the stores, and Open builds and shows the wizard, so a test can change the
// questionnaire or the scripted answers in between. Each change is followed by a Settle before
// Save takes the picture.
class PostTrainingScreenshot : public WizardFixture {
protected:
    void SetUp() override
    {
        // The theme is in place before the base fixture builds its widgets and goes only after
        // they are torn down; the optional allows both.
        theme.emplace();
        WizardFixture::SetUp();
        Resize(1440, 900);
        auto* scene = new Image(screen);  // the training scene behind the card
        scene->SetColor(Palette::Scrim());
        scene->setGeometry(screen->rect());
        // Placed at the bottom so that it stays behind the other widgets on this screen.
        scene->lower();
        scene->show();
        MakePostFakes(*recorder, postStore, services);
        EADItem page = Page("after", {Question("effort", "select", 0, 0, {"Easy", "Just right", "Hard"}), TextQuestion("notes")},
                            true);
        page.Title = Texts("How was it?");
        page.Desc = Texts("Two questions about the session you have just finished.");
        store->phase = Questionnaire("ph", {}, {page});
    }
    void TearDown() override
    {
        WizardFixture::TearDown();
        theme.reset();
    }
    void Open()
    {
        parts = SessionWizards::Build(screen, store, recorder, exercise, loader, postStore);
        post = parts.postTraining;
        TrainingResultsData results;
        results.Score = 1.63f;
        results.VXTAScore = 2;
        results.VXTAScoreTotal = 3;
        post->Show(results);
        Settle();
    }
    // Only an empty image fails the test; nothing is compared with an earlier picture.
    void Save(const QString& name) { EXPECT_FALSE(SaveScreenshot(screen, name, [this] { Step(0.02); }).isNull()); }

    std::optional<ScreenshotTheme> theme;
    std::shared_ptr<FakePostStore> postStore;
    std::shared_ptr<ScriptedServices> services;
    QPointer<PostTraining> post;
};
}

TEST_F(PostTrainingScreenshot, TheResultsWithAComment)
{
    Open();
    post->_commentButton->onClick.Invoke();
    Settle();
    post->_commentPopup->view._inputField->SetText("Lost the third target twice when the balls crossed.");
    post->_commentPopup->SubmitButton->Press();
    Settle();
    EXPECT_EQ(post->_commentButton->Text(), "Edit comment");
    Save("post-results-comment");
}

TEST_F(PostTrainingScreenshot, APostSessionPage)
{
    Open();
    Next(post);
    ASSERT_EQ(post->_currentStep, 1);
    Save("post-page");
}

TEST_F(PostTrainingScreenshot, TheFailurePopup)
{
    // The last scripted answer repeats, so a single false makes each submission fail.
    services->answers = {false};
    // Without the phase's questionnaire the results are the only step, so one click on next
    // submits.
    store->phase.reset();
    Open();
    post->view._nextPageButton->onClick.Invoke();
    Settle();
    ASSERT_TRUE(post->_failedSessionSubmitPopup->IsOpen());
    Save("post-failure-popup");
}
