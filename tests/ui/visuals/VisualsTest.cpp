/*
 * Exercises small visual components one at a time: clip playback, colour parsing, theme gradients,
 * text colouring, rotation and a slideshow. Most tests attach a component to a widget, set its
 * fields, show the screen and step frames before reading the result. Fields are generally filled
 * in before the first step, so the component starts with them in place. Animated values are linear
 * in time, so the expected numbers follow from the stepped seconds.
 */
#include "ui/visuals/ColorBoolSwitch.h"
#include "ui/visuals/GradientManager.h"
#include "ui/visuals/HtmlColor.h"
#include "ui/visuals/LoadingIconRotation.h"
#include "ui/visuals/PlayUIAnimation.h"
#include "ui/visuals/RedGreenText.h"
#include "ui/visuals/RotatingImages.h"
#include "ui/visuals/SetImageRotation.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "ui/theme/ThemePalette.h"
#include "tests/ui/UiFixture.h"

namespace {
class VisualsTest : public UiFixture {
protected:
    // The styling source is static and would otherwise feed its theme to gradient managers in
    // later tests.
    void TearDown() override
    {
        GradientManager::SetStylingSource({});
        UiFixture::TearDown();
    }
};

TEST_F(VisualsTest, PlayAnimForwardsBackwardsAndFromATime)
{
    auto* panel = new QWidget(screen);
    auto* animator = Engine::AddComponent<Animator>(panel);
    AnimationClip clip;
    clip.name = "OpenNotification";
    clip.length = 1;
    float shown = -1;
    // A track is a setter with keys of time and value. This one runs from 0 to 100 over one
    // second, so `shown` is the clip position in hundredths of a second.
    clip.tracks.push_back({[&](float v) { shown = v; }, {{0, 0}, {1, 100}}});
    animator->AddClip(clip);
    auto* play = Engine::AddComponent<PlayUIAnimation>(panel);
    screen->show();
    Step();

    // Playing backwards starts at 100, reaches 50 after 0.5 s and is at 0 and stopped after 1.1 s.
    play->PlayNotification(false);  // at time 0: the whole clip backwards from its end
    EXPECT_FLOAT_EQ(shown, 100);
    StepFrames(5, 0.1);
    EXPECT_NEAR(shown, 50, 0.5);
    StepFrames(6, 0.1);
    EXPECT_FLOAT_EQ(shown, 0);
    EXPECT_FALSE(animator->IsPlaying());

    play->PlayAnim("OpenNotification", false, 0.5f);  // from 0.5 s, forwards whatever `forward` says
    EXPECT_NEAR(shown, 50, 0.01);
    Step(0.1);
    EXPECT_NEAR(shown, 60, 0.01);
    // The three frames after this call would bring a playing clip to 30, so a value of 0 shows
    // that it stands still.
    play->PlayAnim("OpenNotification", true, 0.0f);  // a start time of 0 rests on the first frame
    StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(shown, 0);
    EXPECT_FALSE(animator->IsPlaying());

    play->PlayAnimationForward("OpenNotification");
    StepFrames(11, 0.1);
    EXPECT_FLOAT_EQ(shown, 100);
    // The forward run ended at 100, so 0.1 s in reverse gives 90.
    play->PlayAnimationReverse("OpenNotification");  // from where it rests: the end
    Step(0.1);
    EXPECT_NEAR(shown, 90, 0.01);
}

// Eight digits are read as red, green, blue, alpha, unlike QColor's own parser, which takes alpha
// first. Short forms double each digit, so #3698 has alpha 0x88.
TEST_F(VisualsTest, HtmlColoursAlphaLast)
{
    EXPECT_EQ(HtmlColor::Parse("#FF000080")->alpha(), 128);
    EXPECT_EQ(HtmlColor::Parse("#FF000080")->red(), 255);
    EXPECT_EQ(*HtmlColor::Parse("#336699"), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(*HtmlColor::Parse("#369"), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(HtmlColor::Parse("#3698")->alpha(), 0x88);
    EXPECT_EQ(*HtmlColor::Parse("navy"), QColor(0, 0, 128));
    // The last four have an accepted number of characters after the hash, so length alone cannot
    // reject them. A lenient number parser could take the prefix or the sign, hence each character
    // must be a hex digit.
    for (const char* bad : {"#12345", "", "#", "#GG0000", "no colour", "123456", "#0xF", "#+FF", "#0x123456", "#12 3"})
        EXPECT_FALSE(HtmlColor::Parse(bad)) << bad;
}

TEST_F(VisualsTest, GradientManagerRecoloursFromTheTheme)
{
    auto* page = new QWidget(screen);
    auto* back = new Image(page);
    auto* kept = new Image(page);
    auto* a = Engine::AddComponent<UIGradient>(back);
    a->Color1 = Palette::BrandFrom();
    a->Color2 = Palette::BrandTo();
    auto* b = Engine::AddComponent<UIGradient>(kept);
    // This gradient is in the manager's list like the other, so the flag alone keeps its colour
    // and angle unchanged.
    b->IgnoreAutomaticRecolor = true;
    b->Color1 = Palette::BrandFrom();
    DashboardStylingData theme;
    theme.GradientColor1 = "#12345";  // does not parse: the first colours stay
    theme.GradientColor2 = "#FF000080";
    theme.GradientAngle = 45;
    // The lambda holds its own copy of the theme, because the static source stays set until
    // TearDown, after this local is gone.
    GradientManager::SetStylingSource([theme] { return std::optional<DashboardStylingData>(theme); });
    auto* manager = Engine::AddComponent<GradientManager>(page);
    manager->Background_Gradients = {a, b};
    screen->show();
    Step();
    EXPECT_EQ(a->Color1, Palette::BrandFrom());
    EXPECT_EQ(a->Color2, QColor(255, 0, 0, 128));
    EXPECT_FLOAT_EQ(a->Angle, 45) << "the angle even when a colour did not parse";
    EXPECT_EQ(b->Color1, Palette::BrandFrom());
    EXPECT_FLOAT_EQ(b->Angle, 0) << "its own recolouring turned off";
}

TEST_F(VisualsTest, GradientManagerWithoutAThemeDoesNothing)
{
    auto* back = new Image(screen);
    auto* a = Engine::AddComponent<UIGradient>(back);
    a->Angle = 10;
    // An empty optional means there is no theme, and the gradient must keep its angle of 10 and
    // not fall back to a default.
    GradientManager::SetStylingSource([] { return std::optional<DashboardStylingData>(); });
    Engine::AddComponent<GradientManager>(screen)->Background_Gradients = {a};
    screen->show();
    Step();
    EXPECT_FLOAT_EQ(a->Angle, 10);
}

TEST_F(VisualsTest, RedGreenTextAndColourSwitch)
{
    struct Row {
        const char* text;
        QColor expected;
    };
    // Whole numbers are coloured by sign, with zero counting as green. A fraction or plain text
    // leaves the label's own colour.
    for (const Row& r : std::vector<Row>{{"-3", Palette::Danger()},
                                         {"0", Palette::Success()},
                                         {"12", Palette::Success()},
                                         {"1.5", Palette::Text()},
                                         {"n/a", Palette::Text()}}) {
        auto* label = new Label(r.text, screen);
        label->SetColor(Palette::Text());
        // Hidden while the component is set up, so that showing the label comes after both colours
        // are in place.
        label->hide();
        auto* rg = Engine::AddComponent<RedGreenText>(label);
        rg->RedColor = Palette::Danger();
        rg->GreenColor = Palette::Success();
        label->show();
        screen->show();
        Step();
        EXPECT_EQ(label->Color(), r.expected) << r.text;
    }
    auto* dot = new Image(screen);
    auto* sw = Engine::AddComponent<ColorBoolSwitch>(dot);
    sw->color1 = Palette::Disabled();
    sw->color2 = Palette::Accent();
    // True selects color2 and false color1.
    sw->ToggleColor(true);
    EXPECT_EQ(dot->Color(), Palette::Accent());
    sw->ToggleColor(false);
    EXPECT_EQ(dot->Color(), Palette::Disabled());
}

TEST_F(VisualsTest, SpinnerTurnsOnRealTimeAndArrowsFlip)
{
    auto* spinner = new Image(screen);
    Engine::AddComponent<LoadingIconRotation>(spinner);
    screen->show();
    // Stopping game time shows that the spinner uses real time: ten steps of 0.1 s at 200 degrees
    // per second give 200.
    Time::SetTimeScale(0);
    StepFrames(10, 0.1);
    EXPECT_NEAR(spinner->Rotation(), 200, 0.01) << "one real second at 200 degrees per second, wrapped";
    auto* arrow = new Image(screen);
    auto* flip = Engine::AddComponent<SetImageRotation>(arrow);
    flip->SetRotation180(true);
    // The absolute value is compared because 180 and -180 are the same orientation.
    EXPECT_FLOAT_EQ(std::abs(arrow->Rotation()), 180);
    flip->SetRotation180(false);
    EXPECT_FLOAT_EQ(arrow->Rotation(), 0);
    // The argument does not choose the orientation; each call flips the current one, so true,
    // false, false gives 180, 0, 180.
    flip->SetRotation180(false);
    EXPECT_FLOAT_EQ(std::abs(arrow->Rotation()), 180) << "either call turns it upside down";
}

TEST_F(VisualsTest, SlideshowCyclesEveryFiveSeconds)
{
    auto* show = new QWidget(screen);
    std::vector<Image*> slides;
    for (int i = 0; i < 3; ++i) slides.push_back(new Image(show));
    auto* rotating = Engine::AddComponent<RotatingImages>(show);
    screen->show();
    Step();
    // Slides are shown and hidden through the alpha of their tint, with the first child visible at
    // the start.
    EXPECT_FLOAT_EQ(slides[1]->Tint().alphaF(), 0);
    EXPECT_FLOAT_EQ(slides[0]->Tint().alphaF(), 1);
    std::vector<int> seen;
    for (int second = 1; second <= 20; ++second) {
        StepFrames(10, 0.1);
        // Sampled at 5, 10, 15 and 20 s, just as each change falls due; the index wraps from 2 to
        // 0 at 15 s.
        if (second % 5 == 0) seen.push_back(rotating->currentSlide);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // The three extra seconds let the cross-fade that began at 20 s finish before the alphas are
    // read.
    StepFrames(30, 0.1);  // 23 s: slide 1 shows, slide 0 faded out
    EXPECT_NEAR(slides[1]->Tint().alphaF(), 1, 0.01);
    EXPECT_NEAR(slides[0]->Tint().alphaF(), 0, 0.01);

    auto* single = new QWidget(screen);
    new Image(single);
    auto* one = Engine::AddComponent<RotatingImages>(single);
    single->show();
    // Twelve seconds would cover two changes if there were another slide to go to.
    StepFrames(120, 0.1);
    EXPECT_EQ(one->currentSlide, 0) << "one child never changes";
}
}
