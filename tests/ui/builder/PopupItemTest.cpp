// The builder's Popup: one call gives a popup its scrim, its card, its title and actions,
// the submit and cancel wiring the framework needs (click, Return for the topmost popup,
// cancel closing the layer with its last popup) and a Tab order over the card's controls.
#include "ui/builder/Popup.h"
#include "ui/popups/PopupFrame.h"

#include "engine/widgets/FocusSystem.h"
#include "tests/ui/PopupTestSupport.h"

namespace {
// Every test below builds its own popup through Make, so none depends on what another left open.
class PopupItemTest : public PopupFixture {
protected:
    // Holds what one Make call yields. The bound controls sit in QPointers, which turn null once
    // their widget is deleted, while popup is a plain pointer that owns nothing.
    struct Built {
        FormPopup* popup = nullptr;
        Builder::PopupParts parts;
        QPointer<InputField> name, mail;
        QPointer<Button> more;
    };
    // Builds the same two-field, three-button popup each time and lets only the object name vary.
    // Bind and Build write into the local b, so it has to be complete before it is returned by
    // value.
    Built Make(QWidget* layer, const QString& name = "PopupSample")
    {
        using namespace Builder;
        Built b;
        b.popup = Popup("Invite a member",
                        {Field(Styles::Field(), "Name").Bind(b.name), Field(Styles::Field(), "E-mail").Bind(b.mail)},
                        {PushButton("MORE", ButtonStyles::Ghost()).Bind(b.more),
                         PushButton("CANCEL", ButtonStyles::Secondary()).Cancels(),
                         PushButton("INVITE", ButtonStyles::Primary()).Submits()})
                      .Name(name)
                      .Width(PopupWidth::M)
                      .Build<FormPopup>(layer, &b.parts);
        return b;
    }
};
}

TEST_F(PopupItemTest, BuildsScrimCardTitleAndActionsClosed)
{
    QWidget* layer = PopupFrame::Layer(screen, 50, "Popups");
    Built b = Make(layer);
    // Stops here if any part is missing, because the checks below dereference these pointers.
    ASSERT_TRUE(b.popup && b.parts.root && b.parts.card && b.parts.scrim && b.parts.submit && b.parts.cancel);
    EXPECT_EQ(b.parts.root->parentWidget(), layer);
    EXPECT_EQ(b.parts.root->objectName(), "PopupSample");
    EXPECT_TRUE(b.parts.root->isHidden()) << "a built popup starts closed";
    EXPECT_EQ(b.parts.card->parentWidget(), b.parts.root.data());
    EXPECT_EQ(b.parts.scrim->Color(), Palette::Scrim());
    auto* title = b.parts.card->findChild<Label*>("TitleText");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), "Invite a member");
    EXPECT_EQ(b.parts.submit->Text(), "INVITE");
    EXPECT_EQ(b.parts.cancel->Text(), "CANCEL");
    // The button marked Submits() must be the same object in the popup and in the parts, and
    // likewise the one marked Cancels().
    EXPECT_EQ(b.popup->SubmitButton, b.parts.submit);
    EXPECT_EQ(b.popup->CancelButton, b.parts.cancel);
    EXPECT_EQ(b.popup->PopupParent, layer);
    EXPECT_EQ(b.more->parentWidget(), b.parts.card.data());
}

// The count runs 1 after the button, 2 after Return, and stays 2 after MORE, so each step is told
// apart by the total.
TEST_F(PopupItemTest, SubmitReturnAndCancelGoThroughThePopup)
{
    QWidget* layer = PopupFrame::Layer(screen, 50, "Popups");
    Built b = Make(layer);
    screen->show();
    b.popup->ShowPopup();
    Step();
    EXPECT_FALSE(layer->isHidden());
    b.parts.submit->Press();
    EXPECT_EQ(b.popup->submits, 1);
    PressReturn();
    EXPECT_EQ(b.popup->submits, 2) << "Return submits the open popup";
    b.more->Press();
    EXPECT_EQ(b.popup->submits, 2) << "a plain action is no submit";
    b.parts.cancel->Press();
    EXPECT_FALSE(b.popup->IsOpen());
    EXPECT_TRUE(layer->isHidden()) << "the layer closes with its last popup";
}

// Both popups share one layer. The upper one is built last and also shown last, so the two orders
// agree here.
TEST_F(PopupItemTest, ReturnSubmitsOnlyTheTopmostOfTwoBuiltPopups)
{
    QWidget* layer = PopupFrame::Layer(screen, 50, "Popups");
    Built below = Make(layer, "Below");
    Built above = Make(layer, "Above");
    screen->show();
    below.popup->ShowPopup();
    above.popup->ShowPopup();
    Step();
    PressReturn();
    EXPECT_EQ(above.popup->submits, 1);
    EXPECT_EQ(below.popup->submits, 0);
}

TEST_F(PopupItemTest, TabMovesThroughTheCardsControlsAndEscapeDropsTheFocus)
{
    QWidget* layer = PopupFrame::Layer(screen, 50, "Popups");
    Built b = Make(layer);
    screen->show();
    b.popup->ShowPopup();
    Step();
    // Focus is put on the first field by hand, which gives the Tab presses a known start.
    b.name->Select();
    // Each call is one whole key press, down and up with a Step after each, so a second Tab counts
    // as a new press and not as a key still held.
    const auto press = [&](Qt::Key key) {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    };
    // From the name field, the first Tab reaches the e-mail field and the second reaches MORE, the
    // first button of the action row.
    press(Qt::Key_Tab);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), b.mail.data());
    press(Qt::Key_Tab);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), b.more.data()) << "then the actions, in the row's order";
    press(Qt::Key_Escape);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), nullptr);
    EXPECT_TRUE(b.popup->IsOpen()) << "Escape only drops the focus";
}
