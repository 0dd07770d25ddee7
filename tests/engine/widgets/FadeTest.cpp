/*
 * Steps time forward by set amounts and reads fades, button transitions and animation clips
 * partway and at their end. Two clocks matter: game time, which stands still at time scale 0, and
 * unscaled time, which goes on. The expected values follow from linear progress, so a one-second
 * fade is halfway after Step(0.5).
 */
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Tween.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace {
class FadeTest : public WidgetFixture {};
}

TEST_F(FadeTest, GameTimeFadesFreezeAtTimeScaleZeroWhileUnscaledOnesGoOn)
{
    Image game(window.get()), real(window.get());
    // The last argument picks the clock: false follows game time, true ignores the time scale.
    game.CrossFadeAlpha(0, 1.0, false);
    real.CrossFadeAlpha(0, 1.0, true);
    Step(0.5);
    EXPECT_NEAR(game.Tint().alphaF(), 0.5, 0.01);
    EXPECT_NEAR(real.Tint().alphaF(), 0.5, 0.01);
    Time::SetTimeScale(0);
    Step(0.25);
    EXPECT_NEAR(game.Tint().alphaF(), 0.5, 0.01) << "game time stands still";
    EXPECT_NEAR(real.Tint().alphaF(), 0.25, 0.01);
    Time::SetTimeScale(1);
    // The game fade has now had 0.5 + 0.5 seconds and just ends; the unscaled one has had 1.25 and
    // must stay at 0, not run past it.
    Step(0.5);
    EXPECT_NEAR(game.Tint().alphaF(), 0.0, 0.01);
    EXPECT_NEAR(real.Tint().alphaF(), 0.0, 0.01);
}

TEST_F(FadeTest, ColourFadeIsATintOverTheBaseColour)
{
    Image image(window.get());
    image.SetColor(QColor(200, 100, 50));
    // The tint multiplies the base: 128 / 255 is about a half, so 200, 100, 50 is drawn as 100,
    // 50, 25.
    image.CrossFadeColor(QColor(128, 128, 128), 0, true);  // at once
    const QColor drawn = image.DrawnColor();
    EXPECT_NEAR(drawn.red(), 100, 1);
    EXPECT_NEAR(drawn.green(), 50, 1);
    EXPECT_NEAR(drawn.blue(), 25, 1);
    EXPECT_EQ(image.Color(), QColor(200, 100, 50)) << "the base colour stays";
    image.CrossFadeColor(Qt::white, 1.0, true);
    image.CrossFadeColor(Qt::black, 0.5, true);  // replaces the running fade
    Step(0.5);
    EXPECT_EQ(image.Tint().rgb(), QColor(Qt::black).rgb());
}

TEST_F(FadeTest, ButtonTransitionFadesOnUnscaledTime)
{
    Button button("B", window.get());
    ColorBlock colors;
    colors.normal = QColor(0, 0, 0);
    colors.disabled = QColor(200, 200, 200);
    colors.fadeDuration = 0.2;
    button.SetColors(colors);
    Time::SetTimeScale(0);
    // Starts the fade from 0 to 200 over 0.2 seconds, so red is near 100 after 0.1, even with game
    // time stopped.
    button.SetInteractable(false);
    Step(0.1);
    EXPECT_NEAR(button.TransitionColor().red(), 100, 2);
    Step(0.1);
    EXPECT_EQ(button.TransitionColor().rgb(), colors.disabled.rgb());
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
}

TEST_F(FadeTest, AnimatorPlaysNamedClipsBothWays)
{
    auto* host = new QWidget(window.get());
    host->show();
    double value = -1;
    auto* animator = Engine::AddComponent<Animator>(host);
    AnimationClip clip;
    clip.name = "Open";
    // A track is a setter with keys of time and value; here the value rises from 0 to 10 over one
    // second.
    clip.tracks.push_back({[&](float v) { value = v; }, {{0, 0}, {1, 10}}});
    animator->AddClip(clip);
    QStringList finished;
    animator->onFinished.AddListener([&](const QString& n) { finished << n; });

    EXPECT_FALSE(animator->Play("Missing"));
    ASSERT_TRUE(animator->Play("Open"));
    // Play applies the first key at once, before any step.
    EXPECT_EQ(value, 0);
    Step(0.25);
    EXPECT_NEAR(value, 2.5, 1e-4);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25, 1e-4);
    // 1.25 seconds in total is past the end, so the value is held at the last key and the finish
    // is reported.
    Step(1.0);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(finished, QStringList({"Open"}));

    animator->PlayBackward("Open");
    Step(0.5);
    EXPECT_NEAR(value, 5, 1e-4);
    Time::SetTimeScale(0);
    Step(1.0);
    EXPECT_NEAR(value, 5, 1e-4) << "a game-time clip waits while the game is paused";
    Time::SetTimeScale(1);
    // Backward play has had 1.5 seconds by now, so it rests at 0 and reports its finish under the
    // same name.
    Step(1.0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(finished, QStringList({"Open", "Open"}));
}

TEST_F(FadeTest, FadeOfADestroyedGraphicEndsSilently)
{
    // Counted relative to this, as other fades may be running already.
    const int before = Tween::RunningCount();
    auto* image = new Image(window.get());
    image->CrossFadeAlpha(0, 1.0, true);
    ASSERT_EQ(Tween::RunningCount(), before + 1);
    delete image;
    Step(0.5);  // must not touch the deleted image
    EXPECT_EQ(Tween::RunningCount(), before) << "the fade ended with its graphic";
}
