// A page of every kind is answered from the keyboard: Tab walks the questions in order,
// arrows and Space or Return choose, typed fields normalise when the focus leaves.
#include "tests/session/questions/AllKinds.h"

#include "tests/session/questions/KeyDriving.h"
#include "ui/navigation/TabNavigation.h"

#include "engine/widgets/FocusSystem.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
class QuestionKeyboardTest : public QuestionFixture {
protected:
    void SetUp() override
    {
        QuestionFixture::SetUp();
        section = Build(EveryKind());
        nav = Engine::AddComponent<TabNavigation>(section);
        for (EADQuestionWidget* w : section->QuestionWidgets) nav->selectables.emplace_back(w->GetSelectableInput());
        screen->show();
        Step();
    }
    void Tab()
    {
        PressTab([this] { Step(); });
    }
    // A key to the selected control, as the keyboard would send it there.
    void Key(Qt::Key key)
    {
        Selectable* selected = Focused();
        ASSERT_TRUE(selected);
        SendKeyTo(selected, key);
        Step();
    }
    void Typed(const QString& text)
    {
        auto* field = qobject_cast<InputField*>(FocusSystem::Get().CurrentSelected());
        ASSERT_TRUE(field);
        field->SetText(text);  // as typed: the field notifies each change
    }
    EADQuestionWidget* W(int i) { return section->QuestionWidgets[std::size_t(i)]; }
    Selectable* Focused() { return FocusSystem::Get().CurrentSelected(); }
    EADSection* section = nullptr;
    TabNavigation* nav = nullptr;
};
}

TEST_F(QuestionKeyboardTest, TabWalksEveryQuestionInOrder)
{
    W(0)->GetSelectableInput()->Select();
    Step();
    for (std::size_t i = 1; i < section->QuestionWidgets.size(); ++i) {
        Tab();
        EXPECT_EQ(Focused(), W(int(i))->GetSelectableInput()) << "question " << i << " " << W(int(i))->Instance.toStdString();
    }
    Tab();
    EXPECT_EQ(Focused(), W(0)->GetSelectableInput()) << "wraps to the first";
}

TEST_F(QuestionKeyboardTest, ArrowsAndSpaceOrReturnChooseOptions)
{
    W(0)->GetSelectableInput()->Select();
    Step();
    Key(Qt::Key_Right);  // Yes -> No
    Key(Qt::Key_Space);
    EXPECT_EQ(W(0)->GetAnswer(), "0");
    Tab();  // single choice
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(W(1)->GetAnswer(), "1");
    W(2)->GetSelectableInput()->Select();  // Return may drop the focus, as in every form
    Step();
    Key(Qt::Key_Space);  // Coffee
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);  // Water
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);  // Coffee again: off
    EXPECT_EQ(W(2)->GetAnswer(), "2");
    W(4)->GetSelectableInput()->Select();  // the integer row 1..7
    Step();
    for (int i = 0; i < 10; ++i) Key(Qt::Key_Right);  // stops at the end
    Key(Qt::Key_Space);
    EXPECT_EQ(W(4)->GetAnswer(), "6");
    Tab();  // the scale 0..10
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(W(5)->GetAnswer(), "2");
}

TEST_F(QuestionKeyboardTest, TypedFieldsNormaliseWhenTheFocusLeaves)
{
    W(6)->GetSelectableInput()->Select();  // whole 0..20
    Step();
    Typed("25");
    Tab();
    EXPECT_EQ(qobject_cast<EADQuestionNumber*>(W(6))->_answer->Text(), "20");
    Typed("2.5");  // decimal -10..5
    Tab();
    EXPECT_EQ(qobject_cast<EADQuestionNumber*>(W(7))->_answer->Text(), "2.50");
    Key(Qt::Key_Right);  // the slider moves with the arrows
    EXPECT_NE(W(8)->GetAnswer(), "0.0");
    Tab();
    Typed("3-7-2024");
    Tab();
    EXPECT_EQ(W(9)->GetAnswer(), "03/07/2024");
    Typed("2024-03-07");
    Tab();
    EXPECT_EQ(W(10)->GetAnswer(), ",");  // unreadable: emptied
    W(12)->GetSelectableInput()->Select();
    Step();
    Typed("   spaced out   ");
    Tab();
    EXPECT_EQ(W(12)->GetAnswer(), "spaced out");
}
