// The wizards' card as a trainee and a trainer see it, saved as build/screenshots/wizard-*.png
// for a person to look at: the exercise choice with one mode and with three and the dual
// tasks, a mandatory page refused with its errors, the cancel confirmation, a preview page.
#include "tests/session/wizards/WizardFixture.h"

#include "tests/ui/ScreenshotSupport.h"

namespace {
// The fixture builds one wizard state per test and writes one picture of it. Nothing compares
// pixels, so a test fails here on a null image or on a step that could not be driven, not on a
// changed look.
class WizardScreenshot : public WizardFixture {
protected:
    void SetUp() override
    {
        // The theme is set before the base SetUp and dropped after the base TearDown, so it covers
        // the whole life of what the base fixture makes.
        theme.emplace();
        WizardFixture::SetUp();
        Resize(1440, 900);
        // The training scene behind the card.
        auto* scene = new Image(screen);
        scene->SetColor(Palette::Scrim());
        scene->setGeometry(screen->rect());
        // A new child goes on top of its siblings, so the backdrop is lowered beneath what the
        // screen already holds.
        scene->lower();
        scene->show();
    }
    void TearDown() override
    {
        WizardFixture::TearDown();
        theme.reset();
    }
    void Save(const QString& name) { EXPECT_FALSE(SaveScreenshot(screen, name, [this] { Step(0.02); }).isNull()); }
    void ThreeModes()
    {
        // The exercises list below holds one empty entry for each of these modes, so the two lists
        // must keep the same length.
        store->modes = std::vector<VXe>{Mode("core", 3, 6), Mode("sustain", 2, 8), Mode("dynamic", 4, 10)};
        (*store->modes)[0].sTitle = "Core tracking";
        (*store->modes)[1].sTitle = "Sustained focus";
        (*store->modes)[2].sTitle = "Dynamic tracking";
        EADItem dt = DualTaskPage("dtq", {"Counting backwards", "Naming animals"});
        // The description goes to the first answer, which leaves the second task without one and
        // puts both kinds of row in the picture.
        dt.Items[0].Items[0].AnswerTemplateKey->Items[0].Desc = Texts("Count down from 100 in threes, out loud.");
        store->phase = Questionnaire("ph", {dt, Page("p", {TextQuestion("p1")}, true)});
        store->exercises = {std::nullopt, std::nullopt, std::nullopt};
    }
    std::optional<ScreenshotTheme> theme;
};
}

TEST_F(WizardScreenshot, OneMode)
{
    store->modes = std::vector<VXe>{Mode("core", 3, 6)};
    (*store->modes)[0].sTitle = "Core tracking";
    store->exercises = {std::nullopt};
    OpenPreTraining();
    Save("wizard-one-mode");
}

TEST_F(WizardScreenshot, ThreeModesAndTheDualTasks)
{
    ThreeModes();
    OpenPreTraining();
    // Rows count from zero, so this chooses "Sustained focus" and the next line "Naming animals".
    ModeRow(1)->toggle->SetIsOn(true);
    DualTaskRow(1)->toggle->SetIsOn(true);
    Save("wizard-three-modes");
}

TEST_F(WizardScreenshot, AMandatoryPageWithItsErrors)
{
    store->modes = std::vector<VXe>{Mode("core")};
    store->exercises = {std::nullopt};
    EADItem page = Page("readiness",
                        {TextQuestion("goal"), Question("slept", "boolean"), Question("mood", "select", 0, 0, {"Rested", "Tired"})},
                        true);
    page.Title = Texts("Readiness");
    page.Desc = Texts("Tell us how you feel before you start.");
    store->program = Questionnaire("prog", {page, Page("end", {TextQuestion("z")})});
    OpenPreTraining();
    // The first Next leaves the exercise choice for the readiness page; the second tries to leave
    // that page with nothing answered.
    Next();
    Next();  // refused: every required question shows its error
    Save("wizard-mandatory-errors");
}

TEST_F(WizardScreenshot, TheCancelConfirmation)
{
    ThreeModes();
    OpenPreTraining();
    pre->ClickBackButton();
    Save("wizard-cancel");
}

TEST_F(WizardScreenshot, APreviewPage)
{
    EADItem dt = DualTaskPage("dtq", {"Counting backwards", "Naming animals"});
    dt.Title = Texts("Dual task");
    dt.Items[0].Items[0].AnswerTemplateKey->Items[0].Desc = Texts("Count down from 100 in threes, out loud.");
    store->preview = {Page("a", {TextQuestion("a")}), dt, Page("c", {TextQuestion("c")})};
    OpenPreview();
    // One Next moves from page "a" to the dual task, the middle of three pages, so there is a page
    // on either side of it.
    Next(preview);
    Save("wizard-preview");
}
