/*
 * Drives the dropdown and menu widgets on a live screen and checks what they show, call back and
 * leave behind. Components are attached with Engine::AddComponent, wired through their public
 * fields and then operated by direct calls, invoked events or sent keys. Step() lets a frame pass
 * before state that needs one is read. The later tests use a second fixture with a canvas and
 * scroll view outside the panel, so they can see the rest of the screen being blocked and given
 * back.
 */
#include "ui/dropdowns/ArrowDropdownRotation.h"
#include "ui/dropdowns/AutocompleteDropdown.h"
#include "ui/dropdowns/DisableOnOutsideClick.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/dropdowns/DropdownHelper.h"
#include "ui/dropdowns/NestedDropdownButton.h"
#include "ui/dropdowns/NestedDropdownColumn.h"
#include "ui/dropdowns/PanelBlocker.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FocusSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// Gives each test a root canvas on a shown screen, plus small factories for panels and list
// entries. Parents own what is created here, so the tests keep raw pointers and delete nothing.
class MenusTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The base SetUp has to run first, because the root canvas is parented to the screen.
        root = new Canvas(screen, 0);
        screen->show();
    }
    // A panel on its own canvas directly on the root canvas.
    QWidget* Panel(int order = 10)
    {
        // A separate canvas gives the panel its own sorting order. The outside click tests pass 20
        // to place it above a neighbour at 5.
        auto* canvas = new Canvas(root, order);
        auto* panel = new QWidget(canvas);
        panel->setGeometry(0, 0, 240, 100);
        new QVBoxLayout(panel);
        return panel;
    }
    static QWidget* Entry(QWidget* parent, int height)
    {
        auto* row = new Image(parent);
        row->setFixedHeight(height);
        new Label(QString(), row);
        return row;
    }
    Canvas* root = nullptr;
    // A default event is enough, as the tests call the pointer handlers directly instead of going
    // through hit testing.
    PointerEventData e;
};

// Each entry is 40 high, so the panel height follows from the entry count until it reaches 300.
// The same menu is refilled for every row, so the test also covers growing from an earlier fill.
TEST_F(MenusTest, ActionMenuGrowsWithItsEntriesUpToItsMaximum)
{
    QWidget* panel = Panel();
    auto* button = new Button("Open", root);
    button->setGeometry(100, 100, 120, 32);
    auto* menu = Engine::AddComponent<DropdownAction>(panel);
    menu->_button = button;
    menu->_container = panel;
    // The menu builds its entries through this factory. It returns real buttons, which is why the
    // cast of Entry(4) further down succeeds.
    menu->_entryTemplate = [](QWidget* parent) {
        auto* b = new Button(QString(), parent);
        b->setFixedHeight(40);
        return static_cast<QWidget*>(b);
    };
    QString clicked;
    // Captions and ids differ on purpose: the callback must receive the id, not the visible text.
    auto fill = [&](int n) {
        std::vector<std::pair<QString, QString>> items;
        for (int i = 0; i < n; ++i)
            items.emplace_back(QStringLiteral("Program %1").arg(i), QStringLiteral("id-%1").arg(i));
        menu->Fill<QString>(items, [&](QString id) { clicked = id; });
    };
    struct Row {
        int entries, height;
    };
    // 3 x 40 = 120 fits, while 9 x 40 = 360 and 12 x 40 = 480 are both held at 300.
    for (const Row& row : std::vector<Row>{{3, 120}, {9, 300}, {12, 300}}) {
        fill(row.entries);
        EXPECT_EQ(panel->height(), row.height) << row.entries << " entries";
    }
    menu->TogglePanel(true);
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_GT(panel->mapTo(root, QPoint(0, 0)).y(), 100);  // upper half: below the button
    // Index 4 is valid because the last fill left twelve entries. Choosing one reports its id and
    // closes the menu as well.
    qobject_cast<Button*>(menu->Entry(4))->Press();
    EXPECT_EQ(clicked, "id-4");
    EXPECT_FALSE(menu->IsOpen());
    // With nothing to offer, the button that opens the menu is switched off.
    fill(0);
    EXPECT_FALSE(button->Interactable());
}

// Position alone decides the direction, so this menu is opened without any entries or template.
TEST_F(MenusTest, ActionMenuInTheLowerHalfOpensUpwards)
{
    QWidget* panel = Panel();
    auto* button = new Button("Open", root);
    button->setGeometry(100, 700, 120, 32);
    auto* menu = Engine::AddComponent<DropdownAction>(panel);
    menu->_button = button;
    menu->TogglePanel(true);
    // Maps the panel's bottom edge to root coordinates. It may touch the button's top at 700 but
    // not cover it.
    EXPECT_LE(panel->mapTo(root, QPoint(0, panel->height())).y(), 700);
    // Invoking the blocker's click stands in for a press anywhere outside the menu.
    menu->BlockerObject()->onClick.Invoke();
    EXPECT_FALSE(menu->IsOpen());
}

// Escape closes an open action menu, as a click outside it does; a closed one stays closed.
TEST_F(MenusTest, ActionMenuClosesOnEscape)
{
    QWidget* panel = Panel();
    auto* button = new Button("Open", root);
    button->setGeometry(100, 100, 120, 32);
    auto* menu = Engine::AddComponent<DropdownAction>(panel);
    menu->_button = button;
    menu->TogglePanel(true);
    Step();
    ASSERT_TRUE(menu->IsOpen());
    // PressReturn sends whichever key it is given, here Escape.
    PressReturn(Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(Engine::ActiveSelf(menu->BlockerObject())) << "the click catcher goes with it";
    PressReturn(Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpen());
}

// Follows one column set through sizing, bad category ids, selection by click and by key, and
// clearing. The steps build on each other: the later clicks need the entries added at the start.
TEST_F(MenusTest, NestedColumnsSizeRejectBadCategoriesAndHighlightOne)
{
    auto* host = new QWidget(root);
    auto* open = new Toggle("Highlight", root);
    auto* caption = new Label(QString(), root);
    auto* column = Engine::AddComponent<NestedDropdownColumn>(host);
    column->OpenToggle = open;
    column->LabelSelected = caption;
    // Three contents make 0 to 2 the valid category ids, so 3 and -1 below are the nearest invalid
    // ones on either side.
    for (int c = 0; c < 3; ++c) {
        auto* content = new QWidget(host);
        new QVBoxLayout(content);
        column->columnContentList.push_back({content, [](QWidget* p) { return Entry(p, 25); }});
    }
    auto* rect = new QWidget(host);
    column->columnList.push_back(rect);
    for (int i = 0; i < 6; ++i) column->AddItemToCategory(1, QStringLiteral("Target %1").arg(i), [] {});
    column->AddItemToCategory(1, "Target 0", [] {});  // one entry per text
    EXPECT_EQ(column->EntryCount(1), 6);
    column->RecalculateSize();
    EXPECT_EQ(rect->height(), 133);  // 8 + 25 x (4 + 1): at most four rows show
    {
        // The capture lives only in this block. Two rejected adds and one rejected clear must give
        // exactly three equal lines, and none of them may crash.
        LogCapture log;
        column->AddItemToCategory(3, "x", [] {});
        column->AddItemToCategory(-1, "x", [] {});
        column->ClearCategory(-2);
        EXPECT_EQ(LogCapture::Lines(), QStringList(3, "Invalid category ID for NestedDropdown"));
    }
    Step();
    int clicks = 0;
    column->AddItemToCategory(0, "Phase A", [&] { ++clicks; });
    Step();
    NestedDropdownButton* a = column->Entry(0, 0);
    NestedDropdownButton* b = column->Entry(1, 2);
    // The toggle is switched on first so that the pick can be seen switching it off.
    open->SetIsOn(true);
    a->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(column->SelectedButton, a);
    EXPECT_EQ(caption->Text(), "Phase A");
    EXPECT_FALSE(open->IsOn());
    EXPECT_EQ(a->textComponent->Color(), a->SelectedTextColor);
    // Picking b has to undo a completely, both flag and colour, since only one entry may be
    // highlighted across all categories.
    b->OnPointerClick(e);
    EXPECT_FALSE(a->IsSelected);
    EXPECT_EQ(a->textComponent->Color(), a->DefaultTextColor);
    EXPECT_EQ(caption->Text(), "Target 2");
    b->OnPointerClick(e);  // clicked again: nothing highlighted
    EXPECT_EQ(column->SelectedButton, nullptr);
    EXPECT_EQ(caption->Text(), "SELECT TO HIGHLIGHT");
    // Nothing is selected at this point, so Space selects b and Return, acting as a second click,
    // clears it again.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {  // keys click a focused entry
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(b->Widget(), &press);
        EXPECT_EQ(column->SelectedButton, key == Qt::Key_Space ? b : nullptr);
    }
    column->ClearCategory(1);
    EXPECT_EQ(column->EntryCount(1), 0);
}

// Six suggestions go in and five rows come out. Each row reports through one of two events,
// depending on which of its buttons is pressed.
TEST_F(MenusTest, AutocompleteShowsFiveAndClosesOnKeys)
{
    QWidget* panel = Panel();
    auto* list = Engine::AddComponent<AutocompleteDropdown>(panel);
    list->itemsContent = panel;
    // The order of the buttons matters: the first one chooses the item and the second one removes
    // it. The presses below find them by that index.
    list->ItemTemplate = [](QWidget* parent) {
        auto* row = new QWidget(parent);
        new QVBoxLayout(row);
        row->layout()->addWidget(new Label(QString(), row));
        row->layout()->addWidget(new Button("Use", row));
        row->layout()->addWidget(new Button("x", row));
        return row;
    };
    QString chosen, removed;
    int chosenIndex = -1;
    list->OnAutocompleteItemClicked.AddListener([&](QString t, int i) { chosen = t, chosenIndex = i; });
    list->OnCloseItemClicked.AddListener([&](QString t) { removed = t; });
    list->FillWithItem({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(list->EntryCount(), 5);
    ASSERT_TRUE(list->BlockerObject());
    EXPECT_TRUE(Engine::ActiveSelf(list->BlockerObject()));
    // Row 3 holds "d", and the listener gets the text together with the row index. The rows
    // survive the choice, as row 1 is pressed next.
    list->Entry(3)->findChildren<Button*>()[0]->Press();
    EXPECT_EQ(chosen, "d");
    EXPECT_EQ(chosenIndex, 3);
    list->Entry(1)->findChildren<Button*>()[1]->Press();
    EXPECT_EQ(removed, "b");
    // Every key closes the list, so it has to be shown again before the next one is tried.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
        list->Show();
        PressReturn(key);
        EXPECT_FALSE(list->IsOpen()) << key;
    }
    // An empty list removes the old rows and also takes the blocker away, otherwise it would go on
    // catching clicks.
    list->FillWithItem({});
    Step();
    EXPECT_EQ(list->EntryCount(), 0);
    EXPECT_FALSE(Engine::ActiveSelf(list->BlockerObject()));
}

TEST_F(MenusTest, HelperShowsPlaceholderOrLabel)
{
    auto* host = new QWidget(root);
    auto* dropdown = new Dropdown(host);
    dropdown->AddOptions(QStringList{"1990", "1991"});
    // Starts on the second option so that the reset to index 0 is visible.
    dropdown->SetValue(1);
    auto* helper = Engine::AddComponent<DropdownHelper>(host);
    helper->Label = new QWidget(host);
    helper->Placeholder = new QWidget(host);
    helper->Dropdown = dropdown;
    helper->ResetPlaceholder(true);
    EXPECT_FALSE(helper->IsValueSelected());
    EXPECT_TRUE(Engine::ActiveSelf(helper->Placeholder));
    EXPECT_EQ(dropdown->Value(), 0);
    // Without the placeholder, index 0 counts as a real choice and its text can be read.
    helper->ResetPlaceholder(false);
    EXPECT_TRUE(helper->IsValueSelected());
    EXPECT_EQ(helper->GetTextValue(), "1990");
}

// The arrow points up at 180 while either the list or the calendar is open, and returns to 0 only
// when both are closed. A frame is stepped after each change before the angle is read.
TEST_F(MenusTest, ArrowFollowsTheListAndAnOpenCalendar)
{
    auto* dropdown = new Dropdown(root);
    dropdown->AddOptions(QStringList{"a", "b"});
    auto* arrow = new Image(dropdown);
    auto* calendar = new QWidget(root);
    auto* rotation = Engine::AddComponent<ArrowDropdownRotation>(dropdown);
    rotation->ArrowImage = arrow;
    rotation->Calendar = calendar;
    Step();
    dropdown->Show();
    Step();
    EXPECT_EQ(arrow->Rotation(), 180);
    dropdown->Hide();
    Step();
    EXPECT_EQ(arrow->Rotation(), 180);  // the calendar is still open
    Engine::SetActive(calendar, false);
    Step();
    EXPECT_EQ(arrow->Rotation(), 0);
}

// Adds a neighbouring canvas with a scroll view outside the panel, and a scroll view inside it, to
// tell what gets blocked from what must stay usable.
class OutsideClickTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        other = new Canvas(root, 5);
        otherScroll = new ScrollView(other);
        panel = Panel(20);
        inner = new ScrollView(panel);
        // The panel is hidden before the component is attached, so each test decides when it is
        // first shown.
        Engine::SetActive(panel, false);
        closer = Engine::AddComponent<DisableOnOutsideClick>(panel);
        Step();
    }
    // True when everything outside the panel reacts again: both canvases take hits and the outer
    // view scrolls.
    bool ScreenLive() const { return root->HitTesting() && other->HitTesting() && otherScroll->ScrollingEnabled(); }

public:
    // Public because the row lambdas reach these through an OutsideClickTest reference, and a
    // derived test class has no access to protected members that way.
    Canvas* other = nullptr;
    ScrollView* otherScroll = nullptr;
    QWidget* panel = nullptr;
    ScrollView* inner = nullptr;
    DisableOnOutsideClick* closer = nullptr;
};

TEST_F(OutsideClickTest, ShownPanelIsModalAndClosesOnLostFocus)
{
    Engine::SetActive(panel, true);
    EXPECT_FALSE(other->HitTesting());
    EXPECT_FALSE(otherScroll->ScrollingEnabled());
    EXPECT_TRUE(root->HitTesting());  // it holds the panel
    EXPECT_TRUE(PanelBlocker::CanvasOf(panel)->HitTesting());
    EXPECT_TRUE(inner->ScrollingEnabled());
    EXPECT_EQ(FocusSystem::Get().SelectedPanel(), panel);
    // Entering marks the pointer as inside, so losing the selection is then taken as a click
    // within the panel and does not close it.
    closer->OnPointerEnter(e);
    FocusSystem::Get().ClearSelection();  // a press while the pointer is over the panel
    EXPECT_TRUE(Engine::ActiveSelf(panel));
    closer->OnPointerExit(e);
    FocusSystem::Get().ClearSelection();  // a press elsewhere
    EXPECT_FALSE(Engine::ActiveSelf(panel));
    EXPECT_TRUE(ScreenLive());
}

// With a handler set, losing the focus hands over a hide callback instead of hiding. The panel
// stays up until that callback runs, which leaves room for a closing animation, for example.
TEST_F(OutsideClickTest, DeselectHandlerHidesWhenItIsDone)
{
    std::function<void()> pending;
    closer->OnDeselectEvent = [&](std::function<void()> hide) { pending = std::move(hide); };
    Engine::SetActive(panel, true);
    FocusSystem::Get().ClearSelection();
    EXPECT_TRUE(Engine::ActiveSelf(panel));
    ASSERT_TRUE(pending);
    pending();
    EXPECT_FALSE(Engine::ActiveSelf(panel));
    EXPECT_TRUE(ScreenLive());
}

// Whichever way the panel goes, the screen must be released. A leftover block would leave the
// canvases outside it dead to input.
TEST_F(OutsideClickTest, ScreenComesBackHowEverThePanelGoes)
{
    struct Row {
        const char* name;
        std::function<void(OutsideClickTest&)> end;
    };
    const std::vector<Row> rows = {
        {"hide", [](OutsideClickTest& t) { t.closer->Hide(); }},
        {"panel hidden without Hide", [](OutsideClickTest& t) { Engine::SetActive(t.panel, false); }},
        {"component disabled", [](OutsideClickTest& t) { t.closer->SetEnabled(false); }},
        {"shown twice, then hidden",
         [](OutsideClickTest& t) {
             // Hiding and showing again must not record the blocked state as the one to restore.
             Engine::SetActive(t.panel, false);
             Engine::SetActive(t.panel, true);
             t.closer->Hide();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row that disables the component leaves it off, so it is switched on again for the
        // next one.
        closer->SetEnabled(true);
        Engine::SetActive(panel, true);
        ASSERT_FALSE(other->HitTesting());
        row.end(*this);
        EXPECT_TRUE(ScreenLive());
    }
    Engine::SetActive(panel, true);
    ASSERT_FALSE(other->HitTesting());
    // Destroys the panel's canvas and the panel with it while the block is active. From here on
    // panel and inner dangle, and only the outer widgets may be read.
    Engine::DestroyImmediate(panel->parentWidget());
    EXPECT_TRUE(root->HitTesting() && other->HitTesting() && otherScroll->ScrollingEnabled());
}
}
