/*
 * Checks that one control at a time is selected and that clicks, code and Qt's own keyboard focus
 * all agree on which. The fixture logs the input field's events as text, so a test compares both
 * which notices came and their order. Selection and editing are separate states of a field:
 * pressing Return ends the editing and leaves the field selected, while losing the selection ends
 * both, with the end of editing reported first.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

namespace {
// Places a button, an input field and a plain widget one below the other, so a click on one cannot
// hit another. The window is their parent and deletes them.
class FocusTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        button = new Button("OK", window.get());
        button->setGeometry(10, 10, 100, 36);
        field = new InputField(window.get());
        field->setGeometry(10, 60, 200, 36);
        plain = new QWidget(window.get());
        plain->setGeometry(10, 120, 100, 100);
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(field), plain}) w->show();
        field->onSelect.AddListener([this](const QString&) { log << "select"; });
        field->onDeselect.AddListener([this](const QString&) { log << "deselect"; });
        // The text follows the colon, so ending the edit of an empty field is logged as a bare
        // "end:".
        field->onEndEdit.AddListener([this](const QString& t) { log << "end:" + t; });
        field->onValueChanged.AddListener([this](const QString& t) { log << "value:" + t; });
    }
    Button* button = nullptr;
    InputField* field = nullptr;
    QWidget* plain = nullptr;
    QStringList log;
};
}

TEST_F(FocusTest, ClickSelectsAndAClickOnNothingClears)
{
    struct Row {
        const char* name;
        // A function rather than a pointer, called only after the button has been selected for the
        // row.
        std::function<QWidget*()> clickOn;
        bool stillSelected;
    };
    const std::vector<Row> rows = {
        {"a plain widget is nothing", [this] { return plain; }, false},
        {"the bare window is nothing", [this] { return window.get(); }, false},
        {"the same control keeps it", [this] { return button; }, true},
    };
    for (const Row& row : rows) {
        // Selects the button afresh for each row, so the outcome depends on the second click
        // alone.
        Mouse::Click(button);
        ASSERT_EQ(FocusSystem::Get().CurrentSelected(), button) << row.name;
        QWidget* target = row.clickOn();
        // The three widgets end at x 209 and y 219, so this point belongs to the bare window.
        Mouse::Click(target, target == window.get() ? QPoint(390, 290) : target->rect().center());
        EXPECT_EQ(FocusSystem::Get().CurrentSelected() == button, row.stillSelected) << row.name;
    }
}

// The disabled button does not take the selection, but the click still removes it from the first
// button.
TEST_F(FocusTest, ANonInteractableControlTakesNothingAndClears)
{
    auto* off = new Button("Off", window.get());
    off->setGeometry(200, 10, 80, 36);
    off->show();
    off->SetInteractable(false);
    Mouse::Click(button);
    Mouse::Click(off);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), nullptr);
}

TEST_F(FocusTest, FieldHearsSelectThenDeselectWithTheEndOfEditing)
{
    Mouse::Click(field);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(log, QStringList({"select"}));
    // Setting the text while the field is being edited raises the value change and leaves the
    // editing open; it ends with the click elsewhere.
    field->SetText("ab");
    Mouse::Click(plain);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), nullptr);
    EXPECT_EQ(log, QStringList({"select", "value:ab", "end:ab", "deselect"}));
}

TEST_F(FocusTest, SelectingAnotherControlDeselectsTheField)
{
    Mouse::Click(field);
    Mouse::Click(button);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), button);
    EXPECT_EQ(log, QStringList({"select", "end:", "deselect"}));
}

TEST_F(FocusTest, FieldTextRules)
{
    field->SetCharacterLimit(4);
    // Cut to the limit before the notice goes out, so listeners hear "abcd" and not the text
    // passed in.
    field->SetText("abcdef");
    EXPECT_EQ(field->Text(), QString("abcd"));
    field->SetText("abcd");  // no change
    field->SetTextWithoutNotify("xy");
    EXPECT_EQ(field->Text(), QString("xy"));
    EXPECT_EQ(log, QStringList({"value:abcd"}));

    InputField multi(window.get(), InputField::LineType::MultiLine);
    multi.SetCharacterLimit(5);
    QStringList values;
    multi.onValueChanged.AddListener([&](const QString& t) { values << t; });
    // Eleven characters cut to five leave exactly the first line. Only one change may be raised,
    // with the cut text, and not one for the full text as well.
    multi.SetText("line1\nline2");
    EXPECT_EQ(multi.Text(), QString("line1"));
    EXPECT_EQ(values, QStringList({"line1"}));
}

TEST_F(FocusTest, ReturnEndsEditingButKeepsTheSelection)
{
    Mouse::Click(field);
    auto* line = qobject_cast<QLineEdit*>(field->Editor());
    ASSERT_NE(line, nullptr);
    // Raised on the editor directly, so the test needs no key press and no active window.
    emit line->returnPressed();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), field);
    // No "deselect" here, in contrast to a click elsewhere.
    EXPECT_EQ(log, QStringList({"select", "end:"}));
}

TEST_F(FocusTest, SpaceOrReturnOnAFocusedToggleFlipsIt)
{
    Toggle toggle("Remember me", window.get());
    toggle.show();
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys.
    // The toggle goes on, off and on again, so each key is compared with the state just before it.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const bool before = toggle.IsOn();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent straight to the toggle, so it does not have to hold the keyboard focus.
        QCoreApplication::sendEvent(&toggle, &press);
        EXPECT_NE(toggle.IsOn(), before) << key;
    }
}

TEST_F(FocusTest, QtFocusIsTheOneFocus)
{
    auto* toggle = new Toggle("Remember me", window.get());
    toggle->setGeometry(120, 10, 200, 30);
    toggle->setFocusPolicy(Qt::StrongFocus);
    // A Qt widget that is not one of the engine's controls, so focus on it has to leave nothing
    // selected.
    auto* other = new QLineEdit(window.get());
    other->setGeometry(10, 230, 100, 30);
    for (QWidget* w : {static_cast<QWidget*>(toggle), static_cast<QWidget*>(other)}) w->show();
    // Qt gives a widget the keyboard focus only in the active window; without this the focus calls
    // below would have no visible effect.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(window->isActiveWindow());

    toggle->setFocus(Qt::TabFocusReason);  // as Tab would: the selection follows Qt's focus
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), toggle);
    other->setFocus(Qt::TabFocusReason);  // the keyboard leaves every control
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), nullptr);
    field->Select();  // and selecting gives the control Qt's focus
    // Asks the field which widget takes its keys, as that need not be the field itself.
    EXPECT_TRUE(field->KeyboardTarget()->hasFocus());
    toggle->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), toggle);
    // The field was selected and left exactly once, although the focus moved several times.
    EXPECT_EQ(log, QStringList({"select", "end:", "deselect"}));
}

TEST_F(FocusTest, SelectingSaysWhetherTheControlStillHoldsTheSelection)
{
    FocusSystem& focus = FocusSystem::Get();
    EXPECT_TRUE(focus.SetSelected(button));
    EXPECT_TRUE(focus.SetSelected(button)) << "already the selection";
    // A control whose own selection closes its screen; then the same through the control.
    for (bool throughTheControl : {false, true}) {
        auto* closing = new InputField(window.get());
        closing->show();
        // Deletes the field inside its own select notice, so whoever raised it must not touch the
        // field afterwards.
        closing->onSelect.AddListener([closing](const QString&) { delete closing; });
        QPointer<InputField> watch(closing);
        if (throughTheControl) closing->Select();
        else EXPECT_FALSE(focus.SetSelected(closing));
        EXPECT_TRUE(watch.isNull()) << throughTheControl;
        // The selection must not be left pointing at the deleted field.
        EXPECT_EQ(focus.CurrentSelected(), nullptr) << throughTheControl;
    }
    // The old selection's deselect chooses nothing else, so the new one stands.
    EXPECT_TRUE(focus.SetSelected(field));
    // Leaving the field raises its end of editing and deselect on the way, and the button still
    // ends up selected.
    EXPECT_TRUE(focus.SetSelected(button));
}
