/*
 * Tests a two-state switch with a sliding knob, built by hand from labels, images and a button.
 * SetUp wires the parts, shows them and runs one frame, after which the switch is off and its
 * callback records each notice in raised. The tests then drive it by SetValue, ToggleValue, button
 * presses or keys, and compare knob position, colours and notices. Time moves only as the tests
 * step it, so an animation can be examined half way.
 */
#include "ui/toggles/ToggleSwitch.h"

#include "tests/ui/UiFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
class ToggleSwitchTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        auto* host = Hidden();
        host->setGeometry(0, 0, 200, 40);
        off = new Label("Off", host);
        on = new Label("On", host);
        track = new Image(host);
        track->setGeometry(60, 5, 80, 30);
        knob = new Image(track);
        knob->setGeometry(5, 5, 20, 20);  // the screen's off look: centre 25 left of the track's
        button = new Button(QString(), host);
        sw = Engine::AddComponent<ToggleSwitch>(host);
        sw->_falseText = off;
        sw->_trueText = on;
        sw->_toggleBackground = track;
        sw->_toggleForeground = knob;
        sw->_toggleButton = button;
        sw->OnToggle = [this](bool v) { raised.push_back(v); };
        host->show();
        screen->show();
        Step();
    }
    // Checks the reported position and the real geometry separately. The track's centre is at 40,
    // so the knob's centre must be at 65 when on and at 15 when off; at its width of 20 that puts
    // its left edge at 55 or 5.
    void ExpectState(bool isOn, const char* when)
    {
        EXPECT_FLOAT_EQ(sw->KnobPosition(), isOn ? 25 : -25) << when;
        EXPECT_EQ(knob->x() + knob->width() / 2, track->width() / 2 + (isOn ? 25 : -25)) << when;
        EXPECT_EQ(track->Color(), isOn ? ControlColors::SwitchTrackOn() : ControlColors::SwitchTrackOff()) << when;
        EXPECT_EQ(knob->Color(), isOn ? ControlColors::SwitchKnobOn() : ControlColors::SwitchKnobOff()) << when;
        EXPECT_EQ(on->Color(), isOn ? ControlColors::SwitchTextActive() : ControlColors::SwitchTextInactive()) << when;
        EXPECT_EQ(off->Color(), isOn ? ControlColors::SwitchTextInactive() : ControlColors::SwitchTextActive()) << when;
    }
    Label* off = nullptr;
    Label* on = nullptr;
    Image* track = nullptr;
    Image* knob = nullptr;
    Button* button = nullptr;
    ToggleSwitch* sw = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleSwitchTest, SetValueJumpsAndRaisesOnceOnAChange)
{
    EXPECT_FLOAT_EQ(sw->KnobPosition(), -25) << "read from where the screen put the knob";
    sw->SetValue(true);
    EXPECT_EQ(raised, std::vector<bool>{true});
    ExpectState(true, "at once");
    sw->SetValue(true);
    EXPECT_EQ(raised, std::vector<bool>{true}) << "an equal value does nothing";
    EXPECT_FALSE(sw->IsAnimating());
}

TEST_F(ToggleSwitchTest, AClickAnimatesOverATenthOfASecondOnGameTime)
{
    button->Press();
    EXPECT_EQ(raised, std::vector<bool>{true});
    // Half of the 0.1 s slide from -25 to 25, which puts the knob at 0.
    Step(0.05);
    EXPECT_NEAR(sw->KnobPosition(), 0, 0.01) << "half way";
    Step(0.05);
    ExpectState(true, "at the end");
    EXPECT_FALSE(sw->IsAnimating());
}

TEST_F(ToggleSwitchTest, PausedGameTimeHoldsTheSwitch)
{
    Time::SetTimeScale(0);
    button->Press();
    // A full second of frames, ten times the slide, yet nothing moves at time scale 0 and the
    // animation stays pending.
    StepFrames(20, 0.05);
    EXPECT_FLOAT_EQ(sw->KnobPosition(), -25);
    EXPECT_TRUE(sw->IsAnimating());
    Time::SetTimeScale(1);
    StepFrames(3, 0.05);
    ExpectState(true, "resumed");
}

// Mended: the click's animation used to run on after SetValue and end on the clicked state.
TEST_F(ToggleSwitchTest, SetValueDuringAClickAnimationWins)
{
    button->Press();
    Step(0.05);
    // The press has already set the value to true, so false is a real change here and raises a
    // second notice.
    sw->SetValue(false);
    ExpectState(false, "at once");
    StepFrames(5, 0.05);
    ExpectState(false, "after the click's animation would have ended");
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(ToggleSwitchTest, AListenerThatFlipsBackDecidesWhatIsShown)
{
    sw->OnToggle = [this](bool v) {
        raised.push_back(v);
        if (v) sw->IsOn = false;  // refused: set directly, no look, no notice
    };
    // The argument is not the new value: from off, this call raises true. The listener resets IsOn
    // during the notice, so the look has to be taken from IsOn after the listener returns, not
    // from the value that was raised.
    sw->ToggleValue(false);
    ExpectState(false, "the listener's value");
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(ToggleSwitchTest, SpaceOrReturnOnTheFocusedSwitchClicksIt)
{
    button->Select();
    // Only key presses are sent, no releases, so the press alone must click. Space turns the
    // switch on and Return turns it off again.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &space);
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &ret);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}
}
