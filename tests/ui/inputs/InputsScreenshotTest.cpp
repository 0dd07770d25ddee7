// A member form: text fields in tab order, a number field with its buttons, notes.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/inputs/FixInputCaret.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/navigation/TabNavigation.h"

#include <QHBoxLayout>

namespace {
class InputsScreenshotTest : public ScreenshotFixture {};

// Puts a caption and, below it, an input field into the column. Both end up as children of the
// card, so Qt deletes them with it, and the returned pointer is only borrowed for the tab list and
// the checks.
InputField* Field(QVBoxLayout* column, QWidget* card, const QString& caption, const QString& text, bool multi = false)
{
    column->addWidget(Label::Create(caption, card, 13, Palette::TextMuted()));
    auto* field = new InputField(card, multi ? InputField::LineType::MultiLine : InputField::LineType::SingleLine);
    field->SetText(text);
    Engine::AddComponent<FixInputCaret>(field);
    column->addWidget(field);
    return field;
}

TEST_F(InputsScreenshotTest, MemberForm)
{
    Image* page = Page();
    QVBoxLayout* column = Card(page, "Edit member", QRect(340, 60, 600, 680));
    QWidget* card = column->parentWidget();
    InputField* first = Field(column, card, "First name", "Alex");
    InputField* last = Field(column, card, "Last name", "Morgan");
    InputField* mail = Field(column, card, "E-mail", "alex.morgan@example.org");

    column->addWidget(Label::Create("Targets per trial", card, 13, Palette::TextMuted()));
    auto* numberRow = new QWidget(card);
    auto* row = new QHBoxLayout(numberRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* minus = new Button("\u2212", numberRow);
    minus->SetStyle(ButtonStyles::Secondary());
    minus->setFixedWidth(44);
    auto* count = new InputField(numberRow);
    count->setFixedWidth(90);
    auto* plus = new Button("+", numberRow);
    plus->SetStyle(ButtonStyles::Secondary());
    plus->setFixedWidth(44);
    row->addWidget(minus);
    row->addWidget(count);
    row->addWidget(plus);
    row->addStretch();
    column->addWidget(numberRow);
    auto* number = Engine::AddComponent<InputFieldNumber>(numberRow);
    // The component sits on the row, while the field and both buttons are handed to it by pointer.
    // The bounds are in place before SetValue(4) below, which is what makes 4 the upper end.
    number->Answer = count;
    number->_decreaseBtn = minus;
    number->_increaseBtn = plus;
    number->_min = 1;
    number->_max = 4;

    InputField* notes = Field(column, card, "Notes", "Prefers morning sessions.\nStarted the program in March.", true);
    column->addStretch();
    auto* save = new Button("SAVE", card);
    save->SetStyle(ButtonStyles::Primary());
    save->setFixedWidth(140);
    column->addWidget(save, 0, Qt::AlignRight);

    auto* nav = Engine::AddComponent<TabNavigation>(card);
    // Tab follows the order of this list. The count stands between the e-mail and the notes, and
    // the minus and plus buttons are left out, so Tab passes them by.
    nav->selectables = {first, last, mail, count, notes, save};
    screen->show();
    Step();
    number->SetValue(4);  // at the maximum: the plus button greys out
    first->Select();
    // The key stays down for one Step so that a frame sees it. Focus moves from entry 0 to entry
    // 1, and the ASSERT ends the test before a picture with the wrong field focused is saved.
    Input::InjectKeyDown(Qt::Key_Tab);
    Step();
    Input::InjectKeyUp(Qt::Key_Tab);
    ASSERT_EQ(FocusSystem::Get().CurrentSelected(), last);

    const QImage shot = Save("inputs");
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(plus->Interactable());
    // Nothing here sets this field's text directly; the 4 was written by the number component.
    EXPECT_EQ(count->Text(), "4");
}
}
