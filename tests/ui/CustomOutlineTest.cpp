/*
 * Checks which colour an input field's outline takes when focus, a pinned colour and the pointer
 * compete. Focus comes first, then a pin, then the pointer's hover or press, and the normal colour
 * is left when none applies. Pointer events are passed straight to the outline, while focus is
 * changed on the real field and picked up on a frame or at the next pointer event. Disabling works
 * through the same pin as an override.
 */
#include "ui/hover/CustomOutline.h"

#include "engine/widgets/Image.h"
#include "tests/ui/UiFixture.h"

namespace {
// Nearly black to the eye but all different, so an equality check tells exactly which colour was
// chosen.
const QColor Normal(1, 1, 1), Hover(2, 2, 2), Selected(3, 3, 3), Disabled(4, 4, 4), ErrorRed(200, 0, 0);

class CustomOutlineTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        field = Hidden<InputField>();
        field->resize(200, 36);
        outline = Engine::AddComponent<CustomOutline>(field);
        // The colours are in place before the field is activated and the edges are made, so both
        // start from these and not from defaults.
        outline->TransitionColors.normal = Normal;
        outline->TransitionColors.highlighted = Hover;
        outline->TransitionColors.selected = Selected;
        outline->TransitionColors.disabled = Disabled;
        Engine::SetActive(field, true);
        outline->CreateEdges(field);
    }
    // The screen is shown first because a widget in a hidden window cannot hold the focus. The
    // step afterwards gives the outline a frame in which to notice the change.
    void Focus(bool on)
    {
        screen->show();
        if (on) field->ActivateInputField();
        else field->DeactivateInputField();
        Step();
    }
    InputField* field = nullptr;
    CustomOutline* outline = nullptr;
    PointerEventData e;
};

TEST_F(CustomOutlineTest, CreatedWithNormalColourAndEdges)
{
    EXPECT_EQ(outline->Color(), Normal);
    auto* left = field->findChild<Image*>("Left");
    auto* top = field->findChild<Image*>("Top");
    ASSERT_TRUE(left && top);
    // The edges are 2 pixels thick and run the full length of the 200 by 36 field.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 2, 36));
    EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 2));
    EXPECT_EQ(left->Color(), Normal);
}

TEST_F(CustomOutlineTest, PointerTable)
{
    struct Row {
        const char* name;
        std::function<void()> act;
        QColor expected;
    };
    // The rows form one sequence on one outline, and each starts from the state the previous row
    // left. Moving a row changes what the later ones see: the pin is removed while the pointer is
    // still inside from the enter two rows before.
    const std::vector<Row> rows = {
        {"enter shows hover", [&] { outline->OnPointerEnter(e); }, Hover},
        {"down shows selected", [&] { outline->OnPointerDown(e); }, Selected},
        {"up while hovered shows hover", [&] { outline->OnPointerUp(e); }, Hover},
        {"exit shows normal", [&] { outline->OnPointerExit(e); }, Normal},
        {"pin shows the pinned colour", [&] { outline->OverrideColor(ErrorRed); }, ErrorRed},
        {"a pin keeps its colour on hover", [&] { outline->OnPointerEnter(e); }, ErrorRed},
        {"a pin keeps its colour on down", [&] { outline->OnPointerDown(e); }, ErrorRed},
        {"removing the pin shows normal even while hovered", [&] { outline->RemoveColorOverride(); }, Normal},
        {"disabled pins the disabled colour", [&] { outline->SetDisabled(true); }, Disabled},
        {"enabled again shows normal", [&] { outline->SetDisabled(false); }, Normal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        EXPECT_EQ(outline->Color(), row.expected);
    }
}

TEST_F(CustomOutlineTest, EnablingRemovesAPinSetByOverride)
{
    outline->OverrideColor(ErrorRed);
    // The outline was not disabled before this call. Enabling drops whatever pin is present,
    // including an error colour set by another caller.
    outline->SetDisabled(false);
    EXPECT_FALSE(outline->IsColorOverriden());
    EXPECT_EQ(outline->Color(), Normal);
}

TEST_F(CustomOutlineTest, FocusShowsSelectedOverAPinAndThePinReturnsAfter)
{
    outline->OverrideColor(ErrorRed);
    Focus(true);
    EXPECT_TRUE(outline->IsSelected());
    EXPECT_EQ(outline->Color(), Selected);
    Focus(false);
    // The error mark must not be lost because the field was visited.
    EXPECT_EQ(outline->Color(), ErrorRed);
}

TEST_F(CustomOutlineTest, FocusLossWithoutPinShowsHoverOrNormal)
{
    Focus(true);
    EXPECT_EQ(outline->Color(), Selected);
    // Without focus, a release can bring back the hover colour. Here it must not replace the focus
    // colour.
    outline->OnPointerUp(e);
    EXPECT_EQ(outline->Color(), Selected) << "up keeps the focus colour";
    Focus(false);
    EXPECT_EQ(outline->Color(), Normal);
}

TEST_F(CustomOutlineTest, ExitWhileTheFieldHasFocusShowsSelected)
{
    screen->show();
    outline->OnPointerEnter(e);
    outline->OnPointerDown(e);
    // Focus() is not used here because its step would let the outline see the focus before the
    // pointer events arrive.
    field->ActivateInputField();  // the click focused the field; no frame has looked yet
    ASSERT_TRUE(field->IsFocused());
    outline->OnPointerUp(e);
    outline->OnPointerExit(e);
    EXPECT_EQ(outline->Color(), Selected);
    Step();
    EXPECT_EQ(outline->Color(), Selected);
}

TEST_F(CustomOutlineTest, RaycastImageKeepsItsColour)
{
    // Added after the edges were made and given its own colour, to show that a pin does not
    // recolour other images in the field.
    auto* raycast = new Image(field);
    raycast->setObjectName("Raycast");
    raycast->SetColor(Qt::transparent);
    outline->OverrideColor(ErrorRed);
    EXPECT_EQ(raycast->Color(), QColor(Qt::transparent));
}
}
