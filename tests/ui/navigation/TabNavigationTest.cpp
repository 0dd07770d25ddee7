/*
 * Drives keyboard navigation over a list of controls with injected keys and checks which control
 * holds the focus afterwards. The fixture builds a form with three controls; a test adjusts the
 * list or the flags, selects a starting control, presses a key for one frame and reads the shared
 * FocusSystem. Because that focus is shared, some tests check when a navigation must leave it
 * alone. Qt's own keyboard focus is a second state, checked separately through focusWidget().
 */
#include "ui/navigation/TabNavigation.h"
#include "ui/navigation/TabTarget.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/PopupTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
Selectable* Focused() { return FocusSystem::Get().CurrentSelected(); }

class TabNavigationTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        form = new QWidget(screen);
        a = new InputField(form);
        b = new InputField(form);
        c = new Button("C", form);
        nav = Engine::AddComponent<TabNavigation>(form);
        nav->selectables = {a, b, c};
        screen->show();
        Step();
    }
    // Holds the key down for one Step and then releases it, so a frame sees it pressed and the
    // next Press starts from a released key. Shift goes down first and up last, so it is held
    // during that frame.
    void Press(Qt::Key key, bool shift = false)
    {
        if (shift) Input::InjectKeyDown(Qt::Key_Shift);
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        if (shift) Input::InjectKeyUp(Qt::Key_Shift);
    }
    QWidget* form = nullptr;
    InputField* a = nullptr;
    InputField* b = nullptr;
    Button* c = nullptr;
    TabNavigation* nav = nullptr;
};

TEST_F(TabNavigationTest, TabSkipsInactiveControlsAndWrapsBothWays)
{
    Engine::SetActive(b, false);
    a->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), c) << "A -> C past the inactive B";
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a) << "C -> A, wrapping";
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), c) << "Shift+Tab on A -> C (Qt reports it as Backtab)";
    Press(Qt::Key_Tab, true);
    EXPECT_EQ(Focused(), a) << "Tab with Shift held goes backward too";
    EXPECT_EQ(nav->selectedInput, a);
}

TEST_F(TabNavigationTest, FocusOutsideTheListWithoutAnEarlierMoveIsLeftAlone)
{
    // Made after the screen is on show, so it needs its own show(); Qt leaves such a child hidden.
    auto* other = new Button("other", screen);
    other->show();
    other->Select();
    // No Tab has moved the focus yet, so the navigation claims neither a focus outside its list
    // nor, further down, an empty one.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), other);
    FocusSystem::Get().ClearSelection();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(TabNavigationTest, FromOutsideTheListTabGoesFirstAndShiftTabLast)
{
    a->Select();
    Press(Qt::Key_Tab);  // the navigation has moved the focus once: B
    auto* other = new Button("other", screen);
    other->show();
    other->Select();
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), c);
    other->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a);
    FocusSystem::Get().ClearSelection();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a) << "no focus at all: the first control";
}

TEST_F(TabNavigationTest, OneListedControlDoesNothing)
{
    nav->selectables = {a};
    a->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a);
    // Wrapping is allowed here, but the only entry it could reach is the starting one, so the
    // result is null and not the same control.
    EXPECT_EQ(nav->FindNextSelectable(0, false, true), nullptr);
}

// The arguments are the starting index, whether to go backward and whether to wrap. With three
// entries, forward from 2 and backward from 0 both run off the list.
TEST_F(TabNavigationTest, FindNextWithoutWrapStopsAtTheEnds)
{
    EXPECT_EQ(nav->FindNextSelectable(2, false, false), nullptr);
    EXPECT_EQ(nav->FindNextSelectable(0, true, false), nullptr);
    EXPECT_EQ(nav->FindNextSelectable(0, false, false), b);
}

TEST_F(TabNavigationTest, EscapeAndReturnDropTheFocus)
{
    auto* notes = new InputField(form, InputField::LineType::MultiLine);
    notes->show();
    nav->selectables.push_back(notes);

    a->Select();
    // Set by hand because no Tab has moved the focus in this test; the null check below then shows
    // that Escape clears the remembered control.
    nav->selectedInput = a;
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(nav->selectedInput, nullptr);

    a->Select();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), nullptr);
    a->Select();
    Press(Qt::Key_Enter);
    EXPECT_EQ(Focused(), nullptr) << "keypad Enter too";

    notes->Select();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), notes) << "Return types a line break in a multi-line field";
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), nullptr) << "Escape always drops it";

    nav->CanEnterNavigate = false;
    a->Select();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), a);
}

TEST_F(TabNavigationTest, QtsOwnTabChainDoesNotAlsoMoveTheFocus)
{
    a->Select();
    QWidget* keys = a->Editor();
    ASSERT_EQ(keys->window()->focusWidget(), keys) << "Select() gave the editor Qt's keyboard focus";
    // Sent straight to the editor through Qt and not injected, so this exercises Qt's own Tab
    // handling and not the navigation's per-frame move. A true result means the event was
    // consumed.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(keys, &tab)) << "held back inside the form";
    EXPECT_EQ(keys->window()->focusWidget(), keys);

    // Outside the form Qt keeps its Tab.
    auto* loose = new InputField(screen);
    loose->show();
    loose->Select();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(loose->Editor(), &again);
    EXPECT_NE(loose->window()->focusWidget(), loose->Editor());
}

TEST_F(TabNavigationTest, TrailingTabsAreRemovedFromTheFieldLeft)
{
    a->SetText("name\t\t");
    a->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(a->Text(), "name");
    EXPECT_EQ(Focused(), b);
}

// A control that is a TabTarget by inheritance. The log keeps the calls in order, so a missing or
// doubled call shows up in the comparison.
class OpeningButton : public Button, public TabTarget {
public:
    using Button::Button;
    void TabEnter() override { log << "enter"; }
    void TabHide() override { log << "hide"; }
    QStringList log;
};

// The other way to be a TabTarget: a component added to a plain button, so the lookup has to
// consider the control's components too.
class OpeningComponent : public Behaviour, public TabTarget {
public:
    void TabEnter() override { log << "enter"; }
    void TabHide() override { log << "hide"; }
    QStringList log;
};

TEST_F(TabNavigationTest, TabTargetsOpenOnEntryAndCloseOnExit)
{
    auto* own = new OpeningButton("list", form);
    own->show();
    auto* withComponent = new Button("menu", form);
    withComponent->show();
    auto* part = Engine::AddComponent<OpeningComponent>(withComponent);
    nav->selectables = {a, own, withComponent};

    a->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), own);
    EXPECT_EQ(own->log, QStringList{"enter"});
    Press(Qt::Key_Tab);
    EXPECT_EQ(own->log, (QStringList{"enter", "hide"}));
    EXPECT_EQ(part->log, QStringList{"enter"});
    EXPECT_EQ(TabNavigation::TabTargetOf(a), nullptr);
}

TEST_F(TabNavigationTest, ScrollToViewBringsTheControlToTheTop)
{
    auto* view = new ScrollView(screen);
    view->setGeometry(0, 0, 300, 200);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* top = new InputField(content);
    column->addWidget(top);
    // The spacing pushes low out of the 200 high view, and the 600 after it leaves enough range to
    // bring low right to the top. With too little below it, the scroll bar would stop at its
    // maximum before that.
    column->addSpacing(600);
    auto* low = new InputField(content);
    column->addWidget(low);
    column->addSpacing(600);
    view->SetContent(content);
    view->show();
    auto* scrolled = Engine::AddComponent<TabNavigation>(content);
    scrolled->selectables = {top, low};
    scrolled->ScrollToView = true;
    Step();
    top->Select();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), low);
    EXPECT_EQ(view->verticalScrollBar()->value(), low->mapTo(content, QPoint()).y());
}

TEST_F(TabNavigationTest, AFocusInAnotherFormsListIsThatFormsToMove)
{
    auto* popupForm = new QWidget(screen);
    auto* p = new InputField(popupForm);
    auto* q = new InputField(popupForm);
    popupForm->show();
    auto* popupNav = Engine::AddComponent<TabNavigation>(popupForm);
    popupNav->selectables = {p, q};
    a->Select();
    Press(Qt::Key_Tab);  // the page's navigation has moved once
    p->Select();
    // The page's navigation has moved the focus before, so for a focus outside its list it would
    // normally go to its first control. Here p stands in another form's list, and only that form
    // may move it.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), q) << "the page's navigation leaves the popup's focus alone";
}

TEST_F(TabNavigationTest, SelectMovesQtKeyboardFocus)
{
    c->Select();
    EXPECT_EQ(c->window()->focusWidget(), c);
    b->Select();
    EXPECT_EQ(b->window()->focusWidget(), b->Editor());
    c->SetInteractable(false);
    c->Select();
    EXPECT_EQ(Focused(), b) << "a control that is not interactable takes nothing";
}

// A popup's Return rule runs in Update; the navigation drops the focus only in LateUpdate, so
// whichever of the two updates first, the popup still sees the dropdown holding Return.
TEST_F(TabNavigationTest, PopupReturnWithAFocusedDropdownDoesNotSubmitInEitherOrder)
{
    // The two passes differ only in which component is added first.
    for (bool navigationFirst : {true, false}) {
        QWidget* overlay = Overlay();
        auto* root = new QWidget(overlay);
        root->hide();
        auto* list = new Dropdown(root);
        list->AddOptions(QStringList{"One", "Two"});
        auto* submit = new Button("SAVE", root);
        TabNavigation* popupNav = nullptr;
        if (navigationFirst) popupNav = Engine::AddComponent<TabNavigation>(root);
        auto* popup = Engine::AddComponent<FormPopup>(root);
        popup->SubmitButton = submit;
        if (!navigationFirst) popupNav = Engine::AddComponent<TabNavigation>(root);
        popupNav->selectables = {list, submit};
        popup->ShowPopup();
        Step();
        list->Select();
        // The first Return finds the dropdown focused: nothing is submitted, but the focus is
        // dropped. The second finds no focus, so submits goes from 0 to 1.
        Press(Qt::Key_Return);
        EXPECT_EQ(popup->submits, 0) << (navigationFirst ? "navigation first" : "popup first");
        EXPECT_EQ(Focused(), nullptr) << "the navigation dropped the focus afterwards";
        Press(Qt::Key_Return);
        EXPECT_EQ(popup->submits, 1) << "with the focus gone Return submits";
        popup->HidePopup(true);
        // Clears this popup away and lets a frame pass before the next round builds its own.
        Engine::Destroy(overlay);
        Step();
    }
}
}
