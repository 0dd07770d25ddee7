/*
 * Calls the pointer handlers of the hover components directly, advances frames by hand, and reads
 * back the colours, alpha values and visibility that result. A component is added to a hidden
 * host, its fields are filled, and the host is activated last, so that enabling already finds its
 * targets. The colour fade tests share MakeButton for the setup and FramesUntil for measuring a
 * fade in frames; the others build their own widgets. No pointer is really moved, so the outcome
 * depends on the handler calls and the stepped time.
 */
#include "ui/hover/ButtonHoverMain.h"
#include "ui/hover/ButtonHoverSetActive.h"
#include "ui/hover/FadeBetweenGraphicsOnHover.h"
#include "ui/hover/HoverTransitionAlpha.h"
#include "ui/hover/HoverTransitionButton.h"
#include "ui/hover/HoverTransitionImageAlpha.h"
#include "ui/hover/MultiTargetTransitionButton.h"
#include "ui/hover/UnderlineTextOnHover.h"

#include "engine/widgets/Tween.h"

#include <QCoreApplication>
#include "tests/ui/UiFixture.h"

namespace {
// Seconds per frame. A fade of 0.1 s takes about 10 of these frames, which is what the frame
// bounds in the tests below are built on.
constexpr double Frame = 0.01;

// Compares channel by channel on the 0 to 1 scale. With the default eps a channel may be off by 5
// of 255 steps: for 100, the values 95 to 105 pass and 94 fails (6 / 255 = 0.0235).
bool Near(const QColor& a, const QColor& b, double eps = 0.02)
{
    return std::abs(a.redF() - b.redF()) < eps && std::abs(a.greenF() - b.greenF()) < eps &&
           std::abs(a.blueF() - b.blueF()) < eps && std::abs(a.alphaF() - b.alphaF()) < eps;
}

class HoverTransitionTest : public UiFixture {
protected:
    // Returns an active button whose three graphics are children of its host. The colours are left
    // at the component's own defaults, so tests compare against its fields instead of fixed
    // values.
    HoverTransitionButton* MakeButton()
    {
        auto* host = Hidden();
        icon = new Image(host);
        text = new Label("Start", host);
        background = new Image(host);
        auto* t = Engine::AddComponent<HoverTransitionButton>(host);
        t->_icon = icon;
        t->_text = text;
        t->_background = background;
        // Activation comes after the fields are set, because the default colours are applied when
        // the component is enabled.
        Engine::SetActive(host, true);
        return t;
    }
    // Frames until the icon shows `target`, or -1.
    int FramesUntil(const QColor& target)
    {
        // Steps before it compares, so the smallest result is 1, even if the target was already
        // showing. The cap of 100 frames is 1 s, ten times the fade. The match is exact, so a
        // colour that is merely close does not end the count, and -1 fails the lower bounds that
        // callers check.
        for (int i = 1; i <= 100; ++i) {
            Step(Frame);
            if (icon->Color() == target) return i;
        }
        return -1;
    }
    Image* icon = nullptr;
    Label* text = nullptr;
    Image* background = nullptr;
};

TEST_F(HoverTransitionTest, EnableShowsDefaultsAndEnterReachesHoverColours)
{
    auto* t = MakeButton();
    EXPECT_EQ(icon->Color(), t->_iconDefaultColor);
    EXPECT_EQ(background->Color(), t->_backgroundDefaultColor);
    t->OnPointerEnter({});
    const int frames = FramesUntil(t->_iconHoverColor);
    // 0.1 s at 0.01 s per frame is 10 frames; the range leaves room for a frame lost or gained at
    // either end of the fade.
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 12);
    // The text has no colours of its own in this component: it follows the icon's.
    EXPECT_EQ(text->Color(), t->_iconHoverColor);
    EXPECT_EQ(background->Color(), t->_backgroundHoverColor);
}

TEST_F(HoverTransitionTest, LeavingHalfwayStartsFromHoverAndTakesHalfAsLong)
{
    auto* t = MakeButton();
    t->OnPointerEnter({});
    StepFrames(6, Frame);  // about half of 0.1 s
    t->OnPointerExit({});
    EXPECT_EQ(icon->Color(), t->_iconHoverColor) << "the exit fade starts from the hover value";
    const int frames = FramesUntil(t->_iconDefaultColor);
    // The fade back lasts about as long as the interrupted one had run: 6 frames of 0.01 s give
    // roughly 0.06 s, so about 6 frames instead of 10.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 7);
}

TEST_F(HoverTransitionTest, CompletedFadesKeepTheFullDuration)
{
    auto* t = MakeButton();
    // Several rounds are needed to see a duration that shrinks a little with each reversal; one
    // round would still pass.
    for (int i = 0; i < 4; ++i) {
        t->OnPointerEnter({});
        ASSERT_GE(FramesUntil(t->_iconHoverColor), 9) << "round " << i;
        t->OnPointerExit({});
        ASSERT_GE(FramesUntil(t->_iconDefaultColor), 9) << "round " << i;
    }
}

TEST_F(HoverTransitionTest, NotInteractableIgnoresPointerButOwnerCanStillPlay)
{
    auto* t = MakeButton();
    t->SetInteractable(false);
    t->OnPointerEnter({});
    StepFrames(20, Frame);
    EXPECT_EQ(icon->Color(), t->_iconDefaultColor);
    // This entry point skips the interactable check that OnPointerEnter applies, so the owner can
    // play the fade on a disabled button.
    t->HandleOnPointerEnter();
    StepFrames(20, Frame);
    EXPECT_EQ(icon->Color(), t->_iconHoverColor);
}

TEST_F(HoverTransitionTest, FadesStandStillWhileGameTimeIsPaused)
{
    auto* t = MakeButton();
    Time::SetTimeScale(0);
    t->OnPointerEnter({});
    // 0.3 s of frames is three times the fade, so it would have finished if it ignored the time
    // scale.
    StepFrames(30, Frame);
    EXPECT_NE(icon->Color(), t->_iconHoverColor);
    Time::SetTimeScale(1);
    StepFrames(30, Frame);
    EXPECT_EQ(icon->Color(), t->_iconHoverColor);
}

TEST_F(HoverTransitionTest, IconColourSettersRespectHovering)
{
    auto* t = MakeButton();
    t->SetIconHoverColor(Qt::red);
    EXPECT_EQ(icon->Color(), t->_iconDefaultColor) << "not hovering: hover colour only stored";
    // While not hovering, the default colour is the one on show, so a new one is applied at once,
    // without a frame step.
    t->SetIconDefaultColor(Qt::blue);
    EXPECT_EQ(icon->Color(), QColor(Qt::blue));
    EXPECT_EQ(text->Color(), QColor(Qt::blue));
}

TEST_F(HoverTransitionTest, AlphaGroupWithSetActiveShowsAndHidesItsGroup)
{
    auto* host = Hidden();
    auto* groupWidget = new QWidget(host);
    auto* t = Engine::AddComponent<HoverTransitionAlpha>(host);
    t->_canvasGroup = CanvasGroup::On(groupWidget);
    // With this flag the group's widget is switched on and off along with the alpha, so the order
    // matters: on before fading in, off after fading out.
    t->_isSetActive = true;
    Engine::SetActive(host, true);
    EXPECT_TRUE(groupWidget->isHidden());
    EXPECT_FLOAT_EQ(t->_canvasGroup->Alpha(), 0);

    t->OnPointerEnter({});
    EXPECT_FALSE(groupWidget->isHidden()) << "shown at the start of the fade in";
    StepFrames(20, Frame);
    EXPECT_FLOAT_EQ(t->_canvasGroup->Alpha(), 1);
    t->OnPointerExit({});
    // A single frame puts the check inside the fade out, before alpha reaches 0.
    Step(Frame);
    EXPECT_FALSE(groupWidget->isHidden()) << "still shown while fading out";
    StepFrames(20, Frame);
    EXPECT_TRUE(groupWidget->isHidden()) << "hidden at the end of the fade out";
}

TEST_F(HoverTransitionTest, ImageAlphaKeepsColourAndResetsOnDisable)
{
    auto* host = Hidden();
    auto* image = new Image(host);
    // This colour has alpha 255, so the 0 read after activation comes from the component and not
    // from the image's starting state.
    image->SetColor(QColor(10, 20, 30));
    auto* t = Engine::AddComponent<HoverTransitionImageAlpha>(host);
    t->_image = image;
    Engine::SetActive(host, true);
    EXPECT_EQ(image->Color().alpha(), 0);
    t->OnPointerEnter({});
    StepFrames(20, Frame);
    EXPECT_EQ(image->Color(), QColor(10, 20, 30, 255));
    // Disabled while fully shown and with no exit call: alpha must drop to 0 immediately, and red,
    // green and blue must stay.
    Engine::SetActive(host, false);
    EXPECT_EQ(image->Color(), QColor(10, 20, 30, 0));
}

TEST_F(HoverTransitionTest, SetActiveObjectsFollowTheHover)
{
    auto* host = Hidden();
    auto* extra = new QWidget(host);
    auto* c = Engine::AddComponent<ButtonHoverSetActive>(host);
    c->Objects = {extra};
    Engine::SetActive(host, true);
    EXPECT_TRUE(extra->isHidden());
    c->OnPointerEnter({});
    // No frame is stepped between the calls and the checks, since these objects switch at once
    // without a fade.
    EXPECT_FALSE(extra->isHidden());
    c->OnPointerExit({});
    EXPECT_TRUE(extra->isHidden());
}

TEST_F(HoverTransitionTest, CrossFadeBetweenTwoGraphicsOnGameTime)
{
    auto* host = Hidden();
    auto* one = new Image(host);
    auto* two = new Image(host);
    auto* c = Engine::AddComponent<FadeBetweenGraphicsOnHover>(host);
    c->Graphic1 = one;
    c->Graphic2 = two;
    Engine::SetActive(host, true);
    // The cross fade is read from Tint, not from Color as in the icon tests.
    EXPECT_EQ(two->Tint().alpha(), 0);
    c->OnPointerEnter({});
    StepFrames(25, Frame);
    EXPECT_EQ(one->Tint().alpha(), 0);
    EXPECT_EQ(two->Tint().alpha(), 255);
}

TEST_F(HoverTransitionTest, UnderlineLeavesABoldTextPlain)
{
    auto* host = Hidden();
    auto* label = new Label("Menu", host);
    label->SetBold(true);
    auto* c = Engine::AddComponent<UnderlineTextOnHover>(host);
    c->TextToUnderline = label;
    Engine::SetActive(host, true);
    c->OnPointerEnter({});
    EXPECT_TRUE(label->font().underline());
    // The hover style replaces the font style instead of adding to it, so bold is lost on enter
    // and does not come back on exit.
    EXPECT_FALSE(label->font().bold());
    c->OnPointerExit({});
    EXPECT_FALSE(label->font().underline());
    EXPECT_FALSE(label->font().bold());
}

TEST_F(HoverTransitionTest, WelcomeButtonColoursItsTextAndHidesItsOutline)
{
    auto* host = Hidden();
    // The property is set before activation, so the component already finds its tag when it is
    // enabled. The label and the outline are not passed to it; it reaches them through the host.
    host->setProperty(ButtonHoverMain::TagProperty, "WelcomeButton");
    auto* label = new Label("Start", host);
    auto* outline = new QWidget(host);
    auto* c = Engine::AddComponent<ButtonHoverMain>(host);
    c->hoverEnterColor = Qt::red;
    c->hoverExitColor = Qt::gray;
    c->hideOutlineOnHover = true;
    Engine::SetActive(host, true);
    c->OnPointerEnter({});
    EXPECT_EQ(label->Color(), QColor(Qt::red));
    EXPECT_TRUE(outline->isHidden());
    c->OnPointerExit({});
    EXPECT_EQ(label->Color(), QColor(Qt::gray));
    EXPECT_FALSE(outline->isHidden());
}

TEST_F(HoverTransitionTest, MultiTargetButtonTintsTargetAndSiblingsOnly)
{
    auto* card = new QWidget(screen);
    auto* target = new Image(card);
    auto* sibling = new Image(card);
    // Puts the nested image one level deeper than the target, so it is no sibling and must stay
    // out of Graphics().
    auto* inner = new QWidget(card);
    auto* nested = new Image(inner);
    auto* button = new MultiTargetTransitionButton("", screen);
    ColorBlock colors;
    colors.normal = Qt::white;
    colors.disabled = QColor(100, 100, 100);
    // Without a fade the disabled colour is complete after one step.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    button->SetTargetGraphic(target);
    EXPECT_EQ(button->Graphics().size(), 2u);
    button->SetInteractable(false);
    // Delivers events queued for the button before the frame runs, so a state change that travels
    // through the event queue is in place when the tints are read.
    QCoreApplication::sendPostedEvents(button);
    Step();
    EXPECT_TRUE(Near(target->Tint(), QColor(100, 100, 100)));
    EXPECT_TRUE(Near(sibling->Tint(), QColor(100, 100, 100)));
    EXPECT_EQ(nested->Tint(), QColor(Qt::white));
}
}
