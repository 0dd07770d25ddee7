// The probe's popups over a page, saved as build/screenshots/probe-*.png for a person to look
// at: the next-up notice, the question before a choice, and after a wrong choice (the chosen
// option wrong, the correct one right) with the picture behind.
#include "tests/session/probe/ProbeFixture.h"
#include "tests/ui/ScreenshotSupport.h"

namespace {
class ProbeScreenshot : public ScreenshotFixture {
protected:
    void SetUp() override
    {
        ScreenshotFixture::SetUp();
        Page()->show();
        parts = ProbeScene::Build(screen, CurrentScene().Root(), {[] { return std::optional<EAD>(); },
                                                                  std::make_shared<FakeProbeMedia>(),
                                                                  std::make_shared<FakeProbeAudio>()});
        definition = Definition({Probe("colour")});
        definition.VXTATrials[0].Title = Texts("Which colour was the picture?");
        definition.VXTATrials[0].Desc = Texts("A picture is coming: watch for its colour.");
        AnswerTemplateKey& key = *definition.VXTATrials[0].AnswerTemplateKey;
        key.Items[0].Text = Texts("Blue");
        key.Items[1].Text = Texts("Red");
        key.Items[2].Text = Texts("Green");
        key.CorrectAnswer = "0";
    }
    VXTA definition;
    ProbeScene::Parts parts;
};
}

TEST_F(ProbeScreenshot, NextUpNotice)
{
    parts.nextUp->ShowPopup(definition, definition.VXTATrials[0], true, {});
    EXPECT_FALSE(Save("probe-next-up").isNull());
    EXPECT_TRUE(parts.nextUp->IsShowing());
}

TEST_F(ProbeScreenshot, QuestionBeforeAndAfterAWrongChoice)
{
    parts.question->ShowPopup(definition, definition.VXTATrials[0], false, {});
    EXPECT_FALSE(Save("probe-question").isNull());
    auto* choice = qobject_cast<EADQuestionSelectSimple*>(parts.question->Section()->QuestionWidgets.front().data());
    ASSERT_TRUE(choice);
    choice->_options[1]->Press();
    EXPECT_FALSE(Save("probe-question-revealed").isNull());
    EXPECT_TRUE(parts.question->IsShowing()) << "still open inside its 2 s";
}
