// One ball: picking, halos, colours, the dim fade, numbers, the motion ramp, and the small
// arena components.
#include "tests/training/balls/BallsFixture.h"
#include "tests/support/LogCapture.h"

#include <cmath>

// Selections go through the real controller, so a press on a ball is checked by its effect on the
// choice lists, the click counter and the recorded sounds.
class TargetTest : public BallsFixture {};

TEST_F(TargetTest, ChoosingUnchoosingAndChoosingTooMany)
{
    StartWith(2, 5);
    // A number unlike the index shows which list holds which: the choices keep index 3, the
    // numbers keep 7.
    Ball(3).AssignNumber(7, true);
    Ball(3).Select(Target::InputType::Keyboard);
    EXPECT_TRUE(Ball(3).HaloShown);
    EXPECT_EQ(protocol->ClickCounter, 1);
    EXPECT_EQ(protocol->UserTargetChoicesList, std::vector<int>{3});
    EXPECT_EQ(protocol->UserChoiceNumbers, std::vector<int>{7});
    EXPECT_EQ(protocol->UserChoiceInputs, std::vector<QString>{"keyboard"});
    EXPECT_EQ(Ball(3).Input, Target::InputType::Keyboard);
    EXPECT_EQ(PlayedCount("selectTarget_1"), 1);

    // The sound follows the position of the choice, not the ball: the second choice plays
    // selectTarget_2 although it is ball 0.
    Ball(0).Select(Target::InputType::Mouse);
    EXPECT_EQ(PlayedCount("selectTarget_2"), 1);
    EXPECT_EQ(protocol->ClickCounter, 2);

    // Every choice used: the invalid sound, nothing else changes.
    Ball(1).Select(Target::InputType::Mouse);
    EXPECT_EQ(PlayedCount("selectInvalid"), 1);
    EXPECT_FALSE(Ball(1).HaloShown);
    EXPECT_EQ(protocol->ClickCounter, 2);
    EXPECT_EQ(protocol->UserTargetChoicesList, (std::vector<int>{3, 0}));

    // Choosing a chosen ball again frees its choice.
    Ball(3).Select(Target::InputType::Mouse);
    EXPECT_FALSE(Ball(3).HaloShown);
    EXPECT_EQ(PlayedCount("deselect"), 1);
    // Deselecting lowers the counter, so a further ball could be chosen again.
    EXPECT_EQ(protocol->ClickCounter, 1);
    EXPECT_EQ(protocol->UserTargetChoicesList, std::vector<int>{0});
    // The choice lists run in parallel, and the entry of ball 3 has to leave all of them. What
    // remains is the mouse entry of ball 0; a leftover "keyboard" would mean the wrong one was
    // removed.
    EXPECT_EQ(protocol->UserChoiceInputs, std::vector<QString>{"mouse"});
    EXPECT_EQ(selections, 4) << "raised for every case, the invalid one too";
}

// Reports a paused game at all times, so a test can swap it in without running a real pause.
class PausedHud : public FakeHud {
public:
    bool IsPaused() const override { return true; }
};

TEST_F(TargetTest, PausedChoicesAndProbePopupPressesDoNothing)
{
    StartWith(2, 4);
    probe->inPopup = true;
    Ball(1).OnPointerDown();
    EXPECT_EQ(protocol->ClickCounter, 0) << "a press while the probe's popup shows is ignored";
    EXPECT_EQ(selections, 0);

    ports.hud = std::make_shared<PausedHud>();
    // The controller gets the changed ports explicitly. The popup is closed next, so that the
    // pause is the only thing left to block a choice.
    protocol->SetPorts(ports);
    probe->inPopup = false;
    Ball(1).OnPointerDown();
    // Select is called directly as well, because keyboard choices do not pass through
    // OnPointerDown.
    Ball(2).Select(Target::InputType::Keyboard);
    EXPECT_EQ(protocol->ClickCounter, 0);
    EXPECT_EQ(selections, 0) << "nothing raised while paused";
    EXPECT_TRUE(Audio().Played().empty());
}

TEST_F(TargetTest, SelectiveHalosAreBlueThenWhite)
{
    StartWith(3, 5, "selective");
    Ball(4).Select(Target::InputType::Mouse);
    Ball(2).Select(Target::InputType::Mouse);
    // The colour depends on the order of choosing: the first choice gets blue and the next white,
    // whichever balls they are.
    EXPECT_EQ(Ball(4).HaloColor, QColor(Qt::blue));
    EXPECT_EQ(Ball(2).HaloColor, QColor(Qt::white));
    EXPECT_FALSE(Ball(4).HaloSolidShown);
}

TEST_F(TargetTest, OpticFlowChoicesAreBlueWithTheSolidHalo)
{
    StartWith(3, 5, "selective", true);
    Ball(4).Select(Target::InputType::Mouse);
    Ball(2).Select(Target::InputType::Mouse);
    // Optic flow overrides that order: this second choice is blue too, where it would be white
    // otherwise.
    EXPECT_EQ(Ball(2).HaloColor, QColor(Qt::blue));
    EXPECT_TRUE(Ball(2).HaloSolidShown);
    Ball(2).Select(Target::InputType::Mouse);
    EXPECT_FALSE(Ball(2).HaloShown);
    // Both halos have to go when a ball is deselected, or the solid one would stay behind alone.
    EXPECT_FALSE(Ball(2).HaloSolidShown);
}

TEST_F(TargetTest, ColoursMaterialsAndNumbers)
{
    StartWith(1, 2);
    Target& b = Ball(0);
    const Target::Template look;
    EXPECT_EQ(b.RendererMaterial, Target::Material::Default);
    b.SetColor(Target::TargetColor::Red);
    EXPECT_EQ(b.RendererMaterial, Target::Material::Red);
    // White has no material of its own and uses the default one.
    EXPECT_EQ(b.GetMaterial(Target::TargetColor::White), Target::Material::Default);
    b.SetHaloColor(Target::TargetColor::White);
    EXPECT_EQ(b.HaloColor, QColor(Qt::white));
    b.SetHaloColor(Target::TargetColor::Normal);
    EXPECT_EQ(b.HaloColor, look.haloLightColor);
    // Normal has two meanings, picked by the flag: true gives the halo's light colour, false the
    // ball's default colour.
    EXPECT_EQ(b.GetColor(Target::TargetColor::Normal, true), look.haloLightColor);
    EXPECT_EQ(b.GetColor(Target::TargetColor::Normal, false), look.targetColorDefault);
    EXPECT_EQ(b.GetColorEnum(look.targetColorDefault), Target::TargetColor::Normal);
    EXPECT_EQ(b.GetColorEnum(Qt::white), Target::TargetColor::White);
    EXPECT_EQ(b.GetColorEnum(Qt::red), Target::TargetColor::Red);
    EXPECT_EQ(b.GetColorEnum(Qt::blue), Target::TargetColor::Blue);
    // A colour that matches no entry falls back to Normal.
    EXPECT_EQ(b.GetColorEnum(Qt::green), Target::TargetColor::Normal);
    b.AssignNumber(12, false);
    EXPECT_EQ(b.Id, 12);
    EXPECT_EQ(b.NumberText, "12");
    // The number is stored even when it is not displayed, so the ball can still be found by it.
    EXPECT_FALSE(b.NumberShown);
    b.Pulse();
    EXPECT_EQ(b.PulsesPlayed, 1);
    EXPECT_GE(b.PulseTime, 0);
    StepFrames(3, Frame);
    // -1 means that no pulse is playing; while one plays, the time is 0 or more.
    EXPECT_EQ(b.PulseTime, -1) << "the clip has ended";
}

TEST_F(TargetTest, DimFadeRunsOverItsDurationAndOnlyTheRestWhenReversed)
{
    StartWith(1, 2);
    Target& b = Ball(1);
    b.IsRed = true;
    // Undimming a ball already at full intensity sets nothing.
    b.MaterialColor = Qt::green;
    // Green is neither the dimmed nor the full red, so any write to the colour by this call would
    // show.
    b.DimTarget(false);
    EXPECT_FALSE(b.IsFading());
    EXPECT_EQ(b.MaterialColor, QColor(Qt::green));

    Step(0.02);         // the fade's first step counts this frame's time
    b.DimTarget(true);  // 0.1 s from 1.5 to 0.5, red to red x 0.31
    // The call itself sets the starting values, and the first movement comes with the next frame.
    EXPECT_FLOAT_EQ(b.HaloIntensity, 1.5f);
    EXPECT_EQ(b.MaterialColor, QColor(Qt::red));
    Step(0.02);
    // 0.02 s is a fifth of the 0.1 s fade: 1.5 - 0.2 * (1.5 - 0.5) = 1.3.
    EXPECT_NEAR(b.HaloIntensity, 1.3f, 1e-4);
    Step(0.02);
    EXPECT_NEAR(b.HaloIntensity, 1.1f, 1e-4);
    // Scaling by 0.31 takes away 0.69 at the end of the fade, so after 40 % of the time red stands
    // at 1 - 0.69 * 0.4 = 0.724.
    EXPECT_NEAR(b.MaterialColor.redF(), 1 - 0.69 * 0.4, 1e-3);
    EXPECT_NEAR(b.MaterialColor.alphaF(), 1 - 0.69 * 0.4, 1e-3) << "alpha is scaled too";
    // 40 % of the way down: undimming takes only the 0.04 s back.
    b.DimTarget(false);
    // The reversal starts from the present value, without a jump to the dimmed end.
    EXPECT_NEAR(b.HaloIntensity, 1.1f, 1e-4);
    Step(0.02);
    // The way back is 0.4 in 0.04 s, the same pace as before, so one frame of 0.02 s brings 1.1 up
    // to 1.3.
    EXPECT_NEAR(b.HaloIntensity, 1.3f, 1e-4);
    StepFrames(3, 0.02);
    EXPECT_FALSE(b.IsFading());
    EXPECT_LT(b.HaloIntensity, 1.5f) << "the last value set is that of the last frame before the end";
}

TEST_F(TargetTest, RampFollowsTheControllersSpeedAtEveryStep)
{
    StartWith(1, 1);
    Target& b = Ball(0);
    // At the idle cube nothing releases the balls, so the test does it by hand.
    b.Body().frozen = false;
    // 0.125 is exact in binary, so adding up the frames brings no rounding error. The ramp lasts
    // 0.3 s and is at full strength in the third step.
    Step(0.125);  // the frame in which the ramp starts
    b.AddInitialForce(1);
    EXPECT_NEAR(b.InitialAcceleration(), 0.125f / 0.3f, 1e-6) << "first step at once";
    EXPECT_NEAR(b.Direction().length(), 1, 1e-6);
    EXPECT_NEAR(b.Body().velocity.length(), ArenaKinematics::SpeedToUnits * 0.125f / 0.3f, 1e-6);
    protocol->SetSpeedForTests(2);  // a hint or an arrow key during the ramp
    Step(0.125);
    EXPECT_NEAR(b.InitialAcceleration(), 0.25f / 0.3f, 1e-6);
    // The ramp reads the controller's speed at each step instead of keeping the 1 it was started
    // with, so the change to 2 counts at once.
    EXPECT_NEAR(b.Body().velocity.length(), 2 * ArenaKinematics::SpeedToUnits * 0.25f / 0.3f, 1e-6);
    Step(0.125);
    // 0.375 / 0.3 would be 1.25 and is held at 1, so a ball never overshoots its speed. The ramp
    // still counts as running here and finishes in the step after.
    EXPECT_NEAR(b.InitialAcceleration(), 1, 1e-6);
    EXPECT_TRUE(b.IsRampRunning());
    Step(0.125);
    EXPECT_FALSE(b.IsRampRunning());
    EXPECT_NEAR(b.Body().velocity.length(), 2 * ArenaKinematics::SpeedToUnits, 1e-6);
}

TEST(ArenaComponents, HaloCylinderAndSpinner)
{
    PositionHalo halo;
    halo.UpdatePosition({0, 0, 1}, {0, 0, -2});
    // Seen from the camera at z = -2 the ball lies in the +z direction, and the halo sits 0.5
    // further along it: 1 + 0.5.
    EXPECT_EQ(halo.position, QVector3D(0, 0, 1.5f)) << "behind the ball as the camera sees it";

    OpticFlowCylinder cylinder;
    cylinder.Start({1, 2, 3});
    {
        LogCapture log;
        cylinder.SetOscillationSpeed(0);
        EXPECT_TRUE(LogCapture::Lines().contains("Optic Flow OscillationSpeed cannot be set to 0."));
    }
    // Zero is refused with a log line and the earlier speed stays, whereas a negative speed is
    // accepted below.
    EXPECT_EQ(cylinder.speed, 1);
    cylinder.Update(0.5);
    // The cylinder swings along z around the point given to Start, and x keeps its starting value.
    EXPECT_NEAR(cylinder.position.z(), 3 + std::sin(1.5) / 3.064516, 1e-6);
    EXPECT_EQ(cylinder.position.x(), 1);
    cylinder.SetOscillationSpeed(-2);
    EXPECT_EQ(cylinder.speed, -2);

    SpinTheCube spinner;
    // 4.5 s turn the cube by 45 degrees, which is 10 degrees a second.
    spinner.Update(4.5);
    const QVector3D turned = spinner.rotation.rotatedVector({1, 0, 0});
    EXPECT_NEAR(turned.x(), std::cos(45 * M_PI / 180), 1e-5);
    // The absolute value lets the test pass for either sense of rotation.
    EXPECT_NEAR(std::abs(turned.z()), std::sin(45 * M_PI / 180), 1e-5);
}
