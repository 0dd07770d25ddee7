// A scene that builds no tooltip view of its own (as the program's screens do) gets the
// default one at its first hover, and a label that carries a trigger catches the pointer.
#include "ui/tooltips/TooltipHover.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "ui/tooltips/TooltipHoverLabel.h"

#include "engine/widgets/Button.h"
#include "tests/ui/UiFixture.h"
#include "ui/theme/ThemePalette.h"

namespace {
class TooltipDefaultViewTest : public UiFixture {
protected:
    // The current view is held statically and outlasts a single test. Without the reset, a view
    // from an earlier test could be found and the check for no view before a hover would fail.
    void SetUp() override
    {
        UiFixture::SetUp();
        TooltipHover::ResetForTests();
        screen->show();
        Step();
    }
    // Places an enabled button with a tooltip text on the screen. Animation is turned off so that
    // the checks need not wait for a fade.
    TooltipHoverItem* Trigger(const QString& text, QRect at = {600, 380, 80, 40})
    {
        auto* button = new Button(QStringLiteral("Export"), screen);
        button->setGeometry(at);
        button->show();
        auto* item = Engine::AddComponent<TooltipHoverItem>(button);
        item->Text = text;
        item->IsEnableAnimation = false;
        return item;
    }
    // True only if the view exists, has a host and that host is active, so it can be asked before
    // any view was built.
    static bool Shown(const TooltipHover* view) { return view && view->Host() && Engine::ActiveSelf(view->Host()); }
};

TEST_F(TooltipDefaultViewTest, AWindowWithoutAViewGetsTheDefaultOneOnItsFirstTooltip)
{
    TooltipHoverItem* item = Trigger(QStringLiteral("Exports the figures of the page"));
    Step();
    EXPECT_EQ(TooltipHover::Current(), nullptr) << "nothing of the view before a hover";
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("TooltipCanvas")), nullptr);

    // Calls the handler directly, so no real pointer is needed. The frames that follow let the new
    // view go through its own start, which must not hide it again.
    item->OnPointerEnter(PointerEventData{});
    StepFrames(3);
    TooltipHover* view = TooltipHover::Current();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsReady());
    EXPECT_TRUE(Shown(view)) << "the view's own start does not hide the show that built it";
    EXPECT_EQ(view->ShowCount(), 1);
    EXPECT_EQ(view->_text->Text(), item->Text);
    EXPECT_EQ(view->Host()->parent(), screen) << "over the trigger's scene";
    EXPECT_EQ(TooltipHover::Instance(), view) << "registered as the scene's view";
    // The pivot sits at the trigger's own position moved by 2 in y.
    EXPECT_EQ(view->PivotWorldPosition(), TooltipHover::WorldPositionOf(item->Widget()) + QPointF(0, 2));

    // A second trigger elsewhere must reuse the view: its text changes, while the pointer to it
    // and the count under the screen stay the same.
    TooltipHoverItem* other = Trigger(QStringLiteral("Prints them"), {100, 100, 80, 40});
    other->OnPointerEnter(PointerEventData{});
    StepFrames(2);
    EXPECT_EQ(TooltipHover::Current(), view) << "one view, built once";
    EXPECT_EQ(view->_text->Text(), QStringLiteral("Prints them"));
    EXPECT_EQ(screen->findChildren<TooltipHover*>().size(), 1);
}

TEST_F(TooltipDefaultViewTest, ALabelWithATooltipCatchesThePointer)
{
    // Text lets the pointer through by default, so the label alone never hears it enter.
    auto* label = Label::Create(QStringLiteral("Sessions progression over the last twelve weeks"), screen, 16,
                                Palette::Text());
    label->SetTruncate(true);
    label->setGeometry(40, 40, 120, 24);
    label->show();
    auto* plain = Label::Create(QStringLiteral("Beside it"), screen, 16, Palette::Text());
    plain->setGeometry(40, 80, 120, 24);
    plain->show();
    QWidget* window = screen->window();
    // Asks the window which widget a pointer at the centre of w would meet. Qt's childAt passes
    // over widgets that are transparent for mouse events.
    const auto under = [&](QWidget* w) { return window->childAt(w->mapTo(window, w->rect().center())); };
    // Establishes the starting state; without it, the check after adding the trigger could pass
    // for a label that caught the pointer all along.
    ASSERT_NE(under(label), label);

    Engine::AddComponent<TooltipHoverLabel>(label);
    Step();
    EXPECT_EQ(under(label), label) << "the trigger's label takes the pointer";
    EXPECT_TRUE(label->RaycastTarget());
    // The untouched label is the control: the trigger may change its own label only, not the
    // default for all text.
    EXPECT_NE(under(plain), plain) << "other text still lets it through";
}
}
