/*
 * Checks three helpers that change how a text field reacts to the mouse: caret placement from a
 * press on the padding, page scrolling by drag or wheel over a field, and dropping the focus on a
 * background click. Events are built by hand and sent straight to the target widget, so no real
 * cursor is involved. Step() lets layout and focus settle where a check depends on them.
 */
#include "ui/inputs/FixInputCaret.h"
#include "ui/inputs/FixScrollOverInput.h"
#include "ui/inputs/FocusAwayOnClick.h"

#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/Image.h"
#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Takes the point in the widget's own coordinates and derives the global one. By Qt's convention
// the held buttons describe the state after the event, so a release passes NoButton. Delivery is
// synchronous, and the effects can be read on return.
void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class InputAidsTest : public UiFixture {};

TEST_F(InputAidsTest, FirstClickOnTheFieldsPaddingPlacesTheCaret)
{
    auto* field = new InputField(screen);
    field->setGeometry(10, 10, 300, 40);
    field->SetText("abcdefghijklmnopqrstuvwxyz");
    Engine::AddComponent<FixInputCaret>(field);
    screen->show();
    Step();
    auto* line = qobject_cast<QLineEdit*>(field->Editor());
    ASSERT_NE(line, nullptr);
    // A third of the way across falls inside the text. The line edit itself says which character
    // that is, so the test does not depend on the font.
    const QPoint editorPoint(line->width() / 3, line->height() / 2);
    const int expected = line->cursorPositionAt(editorPoint);
    // An index strictly between 0 and 26 rules out a caret that merely landed at either end of the
    // 26 letters.
    ASSERT_GT(expected, 0);
    ASSERT_LT(expected, 26);
    // The padding just below the editor, at the same x.
    const QPoint press(line->mapTo(field, editorPoint).x(), field->height() - 2);
    // Makes sure the press misses the editor, which would otherwise place the caret by itself.
    ASSERT_FALSE(line->geometry().contains(press));
    Mouse(field, QEvent::MouseButtonPress, press, Qt::LeftButton);
    Mouse(field, QEvent::MouseButtonRelease, press, Qt::NoButton);
    EXPECT_EQ(line->cursorPosition(), expected);
    // The caret is checked again after a frame, because focus handling that runs later could still
    // move it or select the text.
    Step();
    EXPECT_EQ(line->cursorPosition(), expected) << "kept once the focus settled";
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(InputAidsTest, DragAndWheelOverAFieldScrollThePage)
{
    auto* view = new ScrollView(screen);
    view->setGeometry(0, 0, 300, 200);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // The spacing puts the field inside the 200 high view and leaves a long way to scroll below
    // it.
    column->addSpacing(100);
    auto* field = new InputField(content);
    column->addWidget(field);
    column->addSpacing(1000);
    view->SetContent(content);
    Engine::AddComponent<FixScrollOverInput>(field);
    screen->show();
    Step();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // Starting away from the top leaves room to scroll in both directions.
    bar->setValue(50);

    QWidget* editor = field->Editor();
    const QPoint at(20, 5);
    Mouse(editor, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(editor, QEvent::MouseMove, at + QPoint(0, -4), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 50) << "within the drag threshold nothing scrolls";
    // The distance counts from the press, not from the previous move: 50 + 30 = 80, whereas
    // counting from the last move would give 76.
    Mouse(editor, QEvent::MouseMove, at + QPoint(0, -30), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 80) << "dragging up by 30 shows what lies below";
    Mouse(editor, QEvent::MouseButtonRelease, at + QPoint(0, -30), Qt::NoButton);

    // An angle delta of -120 is one notch towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(at), QPointF(editor->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor, &wheel);
    EXPECT_GT(bar->value(), 80) << "the wheel moves the page";
}

TEST_F(InputAidsTest, AClickOnTheBackgroundDropsTheFocus)
{
    auto* background = new Image(screen);
    background->setGeometry(screen->rect());
    auto* field = new InputField(background);
    field->setGeometry(10, 10, 200, 36);
    Engine::AddComponent<FocusAwayOnClick>(background);
    screen->show();
    Step();
    field->Select();
    ASSERT_EQ(FocusSystem::Get().CurrentSelected(), field);
    // The field ends at 210 by 46, so this point hits only the background.
    Mouse(background, QEvent::MouseButtonPress, QPoint(600, 600), Qt::LeftButton);
    Mouse(background, QEvent::MouseButtonRelease, QPoint(600, 600), Qt::NoButton);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), nullptr);
    EXPECT_FALSE(field->IsFocused());
}
}
