/*
 * Checks how pointer events, a disabled flag and a forced state together decide the look of a
 * graphic. The fixture attaches one graphic to a hidden host and then activates it, which applies
 * the released look. Events go straight to the component, and the tests read back the state kept
 * in its entry and the tint or sprite on the image. Disabled overrides the pointer, while a forced
 * state holds against leaving and releasing but still gives way to a press.
 */
#include "ui/hover/HoverStyling.h"

#include "tests/ui/UiFixture.h"

namespace {
using State = HoverStyling::State;

// Each look has its own grey, so a tint identifies one look. The tests call this again to get the
// expected values.
ColorBlock Block()
{
    ColorBlock b;
    b.normal = QColor(10, 10, 10);
    b.highlighted = QColor(20, 20, 20);
    b.pressed = QColor(30, 30, 30);
    b.disabled = QColor(40, 40, 40);
    b.fadeDuration = 0;  // at once, so a row reads the look without stepping
    return b;
}

class HoverStylingTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        host = Hidden();
        graphic = new Image(host);
        styling = Engine::AddComponent<HoverStyling>(host);
        GraphicStyling entry;
        entry.Graphic = graphic;
        entry.colors = Block();
        // push_back stores a copy, so later changes must go through GraphicsToTransition[0] and
        // not through entry. It is added before activation so that enabling has a graphic to
        // colour.
        styling->GraphicsToTransition.push_back(entry);
        Engine::SetActive(host, true);
    }
    QColor Shown() const { return graphic->Tint(); }
    State Current() const { return styling->GraphicsToTransition[0].CurrentState; }

    QWidget* host = nullptr;
    Image* graphic = nullptr;
    HoverStyling* styling = nullptr;
    PointerEventData e;
};

enum class Ev { Enter, Exit, Down, Up };

// The starting flags, the events in order and the state expected after the last one. A forced row
// is held at HoverIn.
struct Row {
    const char* name;
    bool disabled;
    bool forced;
    std::vector<Ev> events;
    State expected;
};

TEST_F(HoverStylingTest, EnablingShowsReleasedLook)
{
    EXPECT_EQ(Current(), State::Released);
    EXPECT_EQ(Shown(), Block().normal);
}

TEST_F(HoverStylingTest, StateTable)
{
    const std::vector<Row> rows = {
        {"enter shows hover", false, false, {Ev::Enter}, State::HoverIn},
        {"exit after enter shows hover out", false, false, {Ev::Enter, Ev::Exit}, State::HoverOut},
        {"down shows pressed", false, false, {Ev::Enter, Ev::Down}, State::Pressed},
        {"up while hovering returns to hover", false, false, {Ev::Enter, Ev::Down, Ev::Up}, State::HoverIn},
        {"up after leaving shows released", false, false, {Ev::Enter, Ev::Down, Ev::Exit, Ev::Up}, State::Released},
        {"disabled ignores enter", true, false, {Ev::Enter}, State::Disabled},
        {"disabled ignores down and up", true, false, {Ev::Enter, Ev::Down, Ev::Up, Ev::Exit}, State::Disabled},
        {"forced keeps its look on exit", false, true, {Ev::Exit}, State::HoverIn},
        {"forced keeps its look on up", false, true, {Ev::Up}, State::HoverIn},
        {"forced still shows pressed", false, true, {Ev::Down}, State::Pressed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one component, so each begins by undoing the last. Forcing is lifted
        // first, because a forced look would ignore the exit that follows. That exit clears a
        // hover left by a row such as the one with a single enter.
        styling->SetForceHoverState(false, State::Released);
        styling->OnPointerExit(e);
        styling->SetIsDisabled(row.disabled);
        if (row.forced) styling->SetForceHoverState(true, State::HoverIn);
        for (Ev ev : row.events) {
            switch (ev) {
            case Ev::Enter: styling->OnPointerEnter(e); break;
            case Ev::Exit: styling->OnPointerExit(e); break;
            case Ev::Down: styling->OnPointerDown(e); break;
            case Ev::Up: styling->OnPointerUp(e); break;
            }
        }
        EXPECT_EQ(Current(), row.expected);
        // Enabled again here, as a disabled component would ignore the exit that begins the next
        // row.
        styling->SetIsDisabled(false);
    }
}

TEST_F(HoverStylingTest, ClearingDisabledShowsReleasedLook)
{
    styling->SetIsDisabled(true);
    EXPECT_EQ(Shown(), Block().disabled);
    styling->SetIsDisabled(false);
    EXPECT_EQ(Current(), State::Released);
    EXPECT_EQ(Shown(), Block().normal);
}

TEST_F(HoverStylingTest, TintCrossFadesOnUnscaledTime)
{
    // Changed in the stored entry, since the fixture's colours switch at once.
    styling->GraphicsToTransition[0].colors.fadeDuration = 0.2;
    Time::SetTimeScale(0);  // a paused game must not freeze interface feedback
    styling->OnPointerEnter(e);
    // 15 × 0.02 s is 0.3 s, longer than the 0.2 s fade, so the tint must have reached its final
    // colour.
    StepFrames(15, 0.02);
    EXPECT_EQ(Shown(), Block().highlighted);
}

TEST_F(HoverStylingTest, SpriteSwapShowsSpritePerState)
{
    // The two sprites differ in size, so sizeHint() tells which one the image holds without
    // comparing pixels.
    QPixmap normal(4, 4), hover(5, 5);
    normal.fill(Qt::red);
    hover.fill(Qt::blue);
    auto* host2 = Hidden();
    auto* image = new Image(host2);
    auto* swap = Engine::AddComponent<HoverStyling>(host2);
    GraphicStyling entry;
    entry.Graphic = image;
    entry.transition = GraphicStyling::Transition::SpriteSwap;
    entry.NormalSprite = normal;
    entry.HighlightedSprite = hover;
    swap->GraphicsToTransition.push_back(entry);
    Engine::SetActive(host2, true);
    EXPECT_EQ(image->sizeHint(), QSize(4, 4));
    swap->OnPointerEnter(e);
    EXPECT_EQ(image->sizeHint(), QSize(5, 5));
}

TEST_F(HoverStylingTest, ForceRetransitionReappliesChangedColours)
{
    styling->OnPointerEnter(e);
    // The pointer is already inside, so no new event would bring this colour in. ForceRetransition
    // applies the current state again and leaves it at HoverIn.
    styling->GraphicsToTransition[0].colors.highlighted = QColor(99, 0, 0);
    styling->ForceRetransition();
    EXPECT_EQ(Current(), State::HoverIn);
    EXPECT_EQ(Shown(), QColor(99, 0, 0));
}
}
