// The wizard from the keyboard: each step focuses its first input, Tab walks the step's inputs
// and then its own buttons, and Return presses the focused control.
#include "tests/session/wizards/WizardFixture.h"

#include "engine/widgets/FocusSystem.h"
#include "tests/session/questions/KeyDriving.h"

namespace {
class WizardKeyboardTest : public WizardFixture {
protected:
    void Tab()
    {
        PressTab([this] { Step(); });
    }
    // The key to the focused control, and in the frame's key state, as the window gives both.
    void Key(Qt::Key key)
    {
        Selectable* selected = Focused();
        ASSERT_TRUE(selected);
        SendKeyTo(selected, key);
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Settle();
    }
    Selectable* Focused() { return FocusSystem::Get().CurrentSelected(); }
};
}

TEST_F(WizardKeyboardTest, TabWalksTheInputsThenTheButtonsAndReturnPressesTheFocusedOne)
{
    store->modes = std::vector<VXe>{Mode("A"), Mode("B")};
    store->program = Questionnaire("prog", {Page("one", {TextQuestion("a"), TextQuestion("b")})});
    store->exercises = {std::nullopt, std::nullopt};
    screen->show();
    OpenPreTraining();
    EXPECT_EQ(Focused(), ModeRow(0)->toggle.data()) << "step 0 focuses its first mode";
    Key(Qt::Key_Space);
    EXPECT_TRUE(ModeRow(0)->toggle->IsOn()) << "Space chooses the focused mode";
    Tab();
    EXPECT_EQ(Focused(), ModeRow(1)->toggle.data());
    Tab();
    EXPECT_EQ(Focused(), pre->view._skipButton.data()) << "the hidden back arrow is passed over";
    Tab();
    EXPECT_EQ(Focused(), pre->view._nextPageArrowBtn.data());
    Key(Qt::Key_Return);
    ASSERT_EQ(pre->_currentStep, 1) << "Return pressed the arrow";

    auto* first = pre->_questionWidgets[0]->GetSelectableInput();
    EXPECT_EQ(Focused(), first) << "the page focuses its first question";
    Tab();
    EXPECT_EQ(Focused(), pre->_questionWidgets[1]->GetSelectableInput());
    Tab();
    EXPECT_EQ(Focused(), pre->view._previousPageArrowBtn.data());
    Tab();
    EXPECT_EQ(Focused(), pre->view._nextPageButton.data()) << "the last step's Start";
    Key(Qt::Key_Return);
    EXPECT_TRUE(Started());
}
