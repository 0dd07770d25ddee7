/*
 * Tests a dropdown that allows "no choice" as value -1 and builds its list from a template on each
 * opening. SetUp places one on a canvas with a caption and records every raised value in order;
 * SetOptions and Key then supply options and keyboard input. The tests follow one cycle: open,
 * choose by key or click, close, and wait for the fade-out before opening again. Tests that count
 * raised values clear the record first, because setting a value also raises. Later ones cover
 * placement, unusable templates and keyboard focus.
 */
#include "ui/dropdowns/DropdownPlaceholder.h"

#include "engine/core/Time.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"
#include "ui/navigation/TabNavigation.h"

#include "engine/widgets/InputField.h"

namespace {
// Shared by the item template and the expected panel height, so the two cannot drift apart.
constexpr int kItemHeight = 30;

// Returns factories rather than widgets, so each opening can build a fresh list. The default
// height of 200 exceeds four items of 30, which lets a test see the panel shrink.
DropdownPlaceholder::Template ListTemplate(int panelHeight = 200)
{
    DropdownPlaceholder::Template t;
    t.list = [panelHeight](QWidget* parent) {
        auto* panel = new QWidget(parent);
        panel->resize(200, panelHeight);
        auto* content = new QWidget(panel);
        content->setGeometry(0, 0, 200, panelHeight);
        return DropdownPlaceholder::ListParts{panel, content};
    };
    t.item = [](QWidget* content) {
        auto* toggle = new Toggle(QString(), content);
        toggle->setFixedHeight(kItemHeight);
        auto* text = new Label(QString(), toggle);
        // The third part, the item's image, is left null: items without one are valid.
        return DropdownPlaceholder::ItemParts{toggle, text, nullptr};
    };
    return t;
}

class DropdownPlaceholderTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        root = new Canvas(screen, 0);
        dropdown = new DropdownPlaceholder(root);
        dropdown->setGeometry(100, 100, 200, 36);
        caption = new Label(QString(), dropdown);
        dropdown->setCaptionText(caption);
        dropdown->setTemplate(ListTemplate());
        dropdown->onValueChanged().AddListener([this](int v) { raised.push_back(v); });
        screen->show();
        Step();
    }
    void SetOptions(int count)
    {
        DropdownPlaceholder::OptionDataList list;
        for (int i = 0; i < count; ++i) list.m_Options.emplace_back(QStringLiteral("Option %1").arg(i));
        dropdown->setOptions(list);
    }
    // Press and release get a frame each, so a second call with the same key counts as a new
    // press.
    void Key(Qt::Key key)
    {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    }
    // Gives two frames more than the time needs at 60 a second: 0.2 s becomes 14 frames, past the
    // 0.15 s fade.
    void Wait(double seconds) { StepFrames(int(seconds * 60) + 2); }

    Canvas* root = nullptr;
    DropdownPlaceholder* dropdown = nullptr;
    Label* caption = nullptr;
    std::vector<int> raised;
};

TEST_F(DropdownPlaceholderTest, ValueIsClampedAndAlwaysRaised)
{
    struct Row {
        int options, set, stored;
    };
    // The range is -1 to count - 1. With 4 options 9 becomes 3 and -3 becomes -1; with no options
    // both ends meet at -1, so 2 becomes -1.
    for (const Row& row : std::vector<Row>{{4, 9, 3}, {4, -3, -1}, {3, 5, 2}, {3, -7, -1}, {0, 2, -1}, {4, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << row.options << " options, set " << row.set);
        SetOptions(row.options);
        raised.clear();
        dropdown->setValue(row.set);
        EXPECT_EQ(dropdown->value(), row.stored);
        dropdown->setValue(row.set);  // the same value again still raises
        // Listeners get the stored value, not the requested one, once for each of the two calls.
        EXPECT_EQ(raised, (std::vector<int>{row.stored, row.stored}));
    }
}

TEST_F(DropdownPlaceholderTest, CaptionShowsOptionZeroForNone)
{
    SetOptions(3);
    // The value stays -1 for no choice, although the caption shows the first option's text.
    dropdown->setValue(-1);
    EXPECT_EQ(caption->Text(), "Option 0");
    dropdown->setValue(2);
    EXPECT_EQ(caption->Text(), "Option 2");
    dropdown->options().m_Options.clear();  // the live list: nothing changes on screen yet
    EXPECT_EQ(caption->Text(), "Option 2");
}

TEST_F(DropdownPlaceholderTest, OpensWithItemsBlockerAndFade)
{
    SetOptions(4);
    dropdown->setValue(1);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    QWidget* list = dropdown->ListObject();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->objectName(), "Dropdown List");
    ASSERT_EQ(dropdown->Items().size(), 4u);
    EXPECT_EQ(dropdown->Items()[2].m_Toggle->objectName(), "Item 2: Option 2");
    EXPECT_TRUE(dropdown->Items()[1].m_Toggle->IsOn());
    // The current item is focused as well as on, so the arrow keys start from it.
    EXPECT_TRUE(dropdown->Items()[1].m_Toggle->IsSelected());
    EXPECT_FALSE(dropdown->Items()[0].m_Toggle->IsOn());
    EXPECT_EQ(dropdown->BlockerObject()->objectName(), "Blocker");
    // One step below the list, so the blocker covers the rest of the screen but not the items.
    EXPECT_EQ(dropdown->BlockerObject()->SortOrder(), DropdownPlaceholder::ListSortOrder - 1);
    // The fade has not advanced when Show returns; it needs frames, hence the wait before the next
    // check.
    EXPECT_EQ(CanvasGroup::On(list)->Alpha(), 0.0f);
    Wait(0.2);
    EXPECT_EQ(CanvasGroup::On(list)->Alpha(), 1.0f);
    // The first option is at the top; the 200-high panel shrinks to its four items.
    EXPECT_LT(dropdown->Items()[0].m_RectTransform->y(), dropdown->Items()[1].m_RectTransform->y());
    // Two parents up from an item, past the content, is the panel: 4 x 30 = 120 instead of 200.
    EXPECT_EQ(dropdown->Items()[0].m_RectTransform->parentWidget()->parentWidget()->height(), 4 * kItemHeight);
}

TEST_F(DropdownPlaceholderTest, ArrowKeysMoveTheChoiceAndSpaceCloses)
{
    SetOptions(4);
    dropdown->setValue(1);
    dropdown->Show();
    raised.clear();
    Key(Qt::Key_Down);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(raised, (std::vector<int>{2, 2}));  // once by the key, once by the item it switched on
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_FALSE(dropdown->Items()[1].m_Toggle->IsOn());
    EXPECT_TRUE(dropdown->Items()[2].m_Toggle->IsOn());
    Key(Qt::Key_Down);
    raised.clear();
    Key(Qt::Key_Down);  // at the last option
    EXPECT_EQ(dropdown->value(), 3);
    // A key that cannot move raises nothing, unlike setValue, which raises even for an unchanged
    // value.
    EXPECT_TRUE(raised.empty());
    Key(Qt::Key_Up);
    EXPECT_EQ(dropdown->value(), 2);
    Key(Qt::Key_Space);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Closing by key hands the focus back to the dropdown itself.
    EXPECT_TRUE(dropdown->IsSelected());
}

TEST_F(DropdownPlaceholderTest, NoChoiceOpensWithNothingOnAndDownChoosesTheFirst)
{
    SetOptions(3);
    dropdown->setValue(-1);
    dropdown->Show();
    for (const auto& item : dropdown->Items()) EXPECT_FALSE(item.m_Toggle->IsOn());
    // Up has nowhere to go from -1, while Down counts on from it to option 0.
    Key(Qt::Key_Up);
    EXPECT_EQ(dropdown->value(), -1);
    Key(Qt::Key_Down);
    EXPECT_EQ(dropdown->value(), 0);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownPlaceholderTest, ClickingAnItemChoosesAndCloses)
{
    SetOptions(3);
    dropdown->setValue(0);
    dropdown->Show();
    raised.clear();
    dropdown->Items()[2].m_Toggle->SetIsOn(true);
    EXPECT_EQ(dropdown->value(), 2);
    // A click raises once, where an arrow key raises twice, because here the item's toggle is the
    // sole source of the change.
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownPlaceholderTest, BlockerClickClosesWithoutChangingTheValue)
{
    SetOptions(3);
    dropdown->setValue(1);
    dropdown->Show();
    raised.clear();
    dropdown->BlockerObject()->onClick.Invoke();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_TRUE(raised.empty());
    // Within the 0.15 s of the fade-out the old list still stands and nothing opens.
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    Wait(0.2);
    // The list object must be gone before Show works again, so a null here is what permits the
    // next opening.
    EXPECT_EQ(dropdown->ListObject(), nullptr);
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownPlaceholderTest, ReopensWhileGameTimeStandsStill)
{
    SetOptions(3);
    // With game time stopped, a fade counted in scaled time would never end and the old list would
    // block reopening.
    Time::SetTimeScale(0);
    dropdown->Show();
    dropdown->Hide();
    Wait(0.2);
    EXPECT_EQ(dropdown->ListObject(), nullptr);
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    // The time scale is global state, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(DropdownPlaceholderTest, OpensAboveWhenItWouldLeaveTheCanvas)
{
    SetOptions(5);
    dropdown->move(100, 780);
    dropdown->Show();
    QWidget* panel = dropdown->Items()[0].m_RectTransform->parentWidget()->parentWidget();
    // Five items need 150 pixels, which do not fit below a control at 780, so the panel has to end
    // at or above the control's top edge.
    EXPECT_LE(panel->geometry().bottom(), 780);
    dropdown->Hide();
    Wait(0.2);
    dropdown->move(100, 100);
    dropdown->Show();
    // Looked up again because the first list was destroyed after its fade-out and the old pointer
    // is dead.
    panel = dropdown->Items()[0].m_RectTransform->parentWidget()->parentWidget();
    // Directly under the control: top 100 plus height 36.
    EXPECT_EQ(panel->geometry().top(), 136);
}

TEST_F(DropdownPlaceholderTest, InvalidTemplatesLogTheirDefectAndDoNotOpen)
{
    // With unset true the whole template is left empty and the item factory is ignored; otherwise
    // just the item part is replaced, so the list part stays valid and the logged line points at
    // the item.
    struct Row {
        const char* name;
        std::function<DropdownPlaceholder::ItemParts(QWidget*)> item;
        bool unset;
        QString line;
    };
    const std::vector<Row> rows = {
        {"no template", nullptr, true, "The dropdown template is not assigned."},
        {"no toggle",
         [](QWidget* c) {
             new Label("x", c);
             return DropdownPlaceholder::ItemParts{};
         },
         false, "The dropdown template is not valid: it has no item with a toggle below it."},
        {"toggle without parent",
         [](QWidget*) {
             return DropdownPlaceholder::ItemParts{new Toggle, nullptr, nullptr};
         },
         false, "The dropdown template is not valid: the item's parent is not a rectangle."},
        {"text outside the item",
         [](QWidget* c) {
             // The label is a sibling of the toggle under the content, not a child of it, which is
             // what the message complains about.
             return DropdownPlaceholder::ItemParts{new Toggle(QString(), c), new Label("x", c), nullptr};
         },
         false, "The dropdown template is not valid: the item text and item image must lie on the item or below it."},
    };
    SetOptions(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DropdownPlaceholder::Template t = ListTemplate();
        if (row.unset) t = {};
        else t.item = row.item;
        dropdown->setTemplate(t);
        LogCapture log;
        dropdown->Show();
        EXPECT_FALSE(dropdown->IsExpanded());
        // Comparing the whole list also proves that one line is logged per attempt, not several.
        EXPECT_EQ(LogCapture::Lines(), QStringList{row.line});
    }
    dropdown->setTemplate(ListTemplate());  // checked again at the next opening
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownPlaceholderTest, NoCanvasAboveNothingOpens)
{
    // Its parent is the bare screen instead of root, so no canvas lies above it to hold the list.
    auto* bare = new DropdownPlaceholder(screen);
    bare->setTemplate(ListTemplate());
    DropdownPlaceholder::OptionDataList list;
    list.m_Options.emplace_back(QStringLiteral("A"));
    bare->setOptions(list);
    bare->Show();
    EXPECT_FALSE(bare->IsExpanded());
}

TEST_F(DropdownPlaceholderTest, TabEntryOpensAndExitCloses)
{
    SetOptions(3);
    // Calls go through the interface, the way in for code that knows tab targets but not
    // dropdowns.
    TabTarget* target = dropdown;
    target->TabEnter();
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->IsSelected());
    target->TabHide();
    EXPECT_FALSE(dropdown->IsExpanded());
    // TabHide closes the list but leaves the focus here; moving it on is up to the caller, as the
    // form test below shows.
    EXPECT_TRUE(dropdown->IsSelected());
}

TEST_F(DropdownPlaceholderTest, FormTabOrderOpensOnEntryAndClosesOnExit)
{
    SetOptions(3);
    dropdown->setValue(1);
    auto* before = new InputField(root);
    auto* after = new InputField(root);
    auto* nav = Engine::AddComponent<TabNavigation>(root);
    nav->selectables = {before, dropdown, after};
    // The cast matters: the widget is reached as its TabTarget part, whose address may differ from
    // the dropdown's own.
    EXPECT_EQ(TabNavigation::TabTargetOf(dropdown), static_cast<TabTarget*>(dropdown));
    Step();
    before->Select();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->IsSelected());
    // One Tab press both closes the list and moves the focus, without stepping through the three
    // items.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(after->IsSelected());
    Wait(0.2);  // the closed list goes first
    Key(Qt::Key_Backtab);
    EXPECT_TRUE(dropdown->IsExpanded());
    // Passing through in both directions leaves the choice as it was.
    EXPECT_EQ(dropdown->value(), 1);
}

TEST_F(DropdownPlaceholderTest, ReturnOpensWhileFocused)
{
    SetOptions(3);
    Key(Qt::Key_Return);
    EXPECT_FALSE(dropdown->IsExpanded());  // not focused
    dropdown->Select();
    Key(Qt::Key_Return);
    EXPECT_TRUE(dropdown->IsExpanded());
}
}
