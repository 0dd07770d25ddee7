// The dashboard buttons' three looks on a composite button: the styled image, the control, the
// label "Text" and the icon "Image".
#include "ui/hover/DashboardButtonStyling.h"

#include "engine/widgets/Button.h"
#include "tests/ui/UiFixture.h"
#include "ui/theme/TablePalette.h"

namespace {
using Type = DashboardButtonStyling::StylingType;

// Builds the composite button while it is hidden, with the control, label and icon as children of
// the styled image. A test can set the style or the disabled flag before Show() starts the
// component.
class DashboardButtonStylingTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        frame = Hidden<Image>();
        // This is the frame's own colour, which has to come back after a disabled look has
        // replaced it.
        frame->SetColor(Palette::Accent());
        button = new Button({}, frame);
        text = new Label("EXPORT", frame);
        // The label and the icon get their object names before the styling is added to the frame.
        text->setObjectName("Text");
        icon = new Image(frame);
        icon->setObjectName("Image");
        styling = Engine::AddComponent<DashboardButtonStyling>(frame);
    }
    void Show()
    {
        Engine::SetActive(frame, true);
        Step();
    }
    Image* frame = nullptr;
    Button* button = nullptr;
    Label* text = nullptr;
    Image* icon = nullptr;
    DashboardButtonStyling* styling = nullptr;
};
}

TEST_F(DashboardButtonStylingTest, EachLookByStyleAndState)
{
    // Only the enabled fill has no sprite. Both styles look alike once disabled, so their last two
    // rows differ in type alone.
    struct Case {
        const char* look;
        Type type;
        bool disabled;
        bool sprite;
        QColor frame, content;
        bool interactable;
    } cases[] = {
        {"filled", Type::FillButton, false, false, Palette::Accent(), TablePalette::FillButtonContent(), true},
        {"frame only", Type::FrameOnly, false, true, Palette::Accent(), Palette::Accent(), true},
        {"disabled fill", Type::FillButton, true, true, TablePalette::ButtonDisabled(), TablePalette::ButtonDisabled(), false},
        {"disabled frame", Type::FrameOnly, true, true, TablePalette::ButtonDisabled(), TablePalette::ButtonDisabled(), false},
    };
    Show();
    for (const Case& c : cases) {
        styling->ButtonStyling = c.type;
        // Setting the style draws nothing by itself. This call does, even when the flag keeps its
        // value: the "frame only" row goes from false to false and still expects the new look.
        styling->SetIsDisabled(c.disabled);
        EXPECT_EQ(frame->HasSprite(), c.sprite) << c.look;
        EXPECT_EQ(frame->Color(), c.frame) << c.look;
        EXPECT_EQ(text->Color(), c.content) << c.look;
        EXPECT_EQ(icon->Color(), c.content) << c.look;
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.look;
        // Enables the button again so that the next row starts from the frame's own colour.
        styling->SetIsDisabled(false);
    }
}

TEST_F(DashboardButtonStylingTest, AFrameEnabledAgainTakesBackItsOwnColour)
{
    styling->ButtonStyling = Type::FrameOnly;
    styling->SetIsDisabled(true);
    Show();  // the start draws the saved state
    EXPECT_EQ(text->Color(), TablePalette::ButtonDisabled());
    styling->SetIsDisabled(false);
    // The button's first drawn look was the disabled one, so the frame's colour must have been
    // remembered before that was applied.
    EXPECT_EQ(frame->Color(), Palette::Accent());
    EXPECT_EQ(text->Color(), Palette::Accent());

    // Unlike setting the style directly, toggling also redraws: the sprite goes and the content
    // colour changes at once.
    styling->ToggleBetweenStyling();
    EXPECT_EQ(styling->ButtonStyling, Type::FillButton);
    EXPECT_FALSE(frame->HasSprite());
    EXPECT_EQ(text->Color(), TablePalette::FillButtonContent());
}
