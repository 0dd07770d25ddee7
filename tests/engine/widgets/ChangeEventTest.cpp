// Toggles, toggle groups, dropdowns and sliders raise their change only on a real change.
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

namespace {
class ChangeEventTest : public WidgetFixture {};
}

// The recorded values are both true: one from the first switch-on and one from the last line. A
// repeat of the current state adds nothing, in either direction.
TEST_F(ChangeEventTest, ToggleRaisesOnlyOnARealChange)
{
    Toggle toggle("Remember me", window.get());
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle.SetIsOn(false);  // no change
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change
    // Turns the toggle off without a notice, so the next SetIsOn(false) finds no difference, and
    // the SetIsOn(true) after it is a real change again.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change
    toggle.SetIsOn(true);
    EXPECT_EQ(seen, std::vector<bool>({true, true}));
}

TEST_F(ChangeEventTest, ToggleFlipsOnAClickOnlyWhileInteractable)
{
    Toggle toggle("Option", window.get());
    toggle.setGeometry(10, 10, 120, 24);
    toggle.show();
    int changes = 0;
    toggle.onValueChanged.AddListener([&](bool) { ++changes; });
    Mouse::Click(&toggle);
    EXPECT_TRUE(toggle.IsOn());
    // From here a click must leave both the state and the count as the first click left them.
    toggle.SetInteractable(false);
    Mouse::Click(&toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, 1);
}

// Each row starts from a new group with three toggles that are off, applies its sets in order, and
// compares the final states and the full event log.
TEST_F(ChangeEventTest, GroupKeepsAtMostOneOn)
{
    struct Row {
        const char* name;
        bool allowSwitchOff;
        std::vector<std::pair<int, bool>> sets;  // toggle index, value
        // One entry for each of the three toggles; the check loop reads indexes 0 to 2, so a
        // shorter list would be read past its end.
        std::vector<bool> expectOn;
        QStringList expectEvents;
    };
    // In the first row toggle 0 goes on ("0:on"); switching toggle 1 on then makes the group turn
    // toggle 0 off ("0:off") before toggle 1 reports "1:on".
    const std::vector<Row> rows = {
        {"switching one on switches the other off first",
         false,
         {{0, true}, {1, true}},
         {false, true, false},
         {"0:on", "0:off", "1:on"}},
        {"the one on cannot switch itself off", false, {{0, true}, {0, false}}, {true, false, false}, {"0:on"}},
        {"with switch-off allowed it can", true, {{0, true}, {0, false}}, {false, false, false}, {"0:on", "0:off"}},
        {"setting the one on again is no change", false, {{2, true}, {2, true}}, {false, false, true}, {"2:on"}},
    };
    for (const Row& row : rows) {
        // Declared before the toggles, so it is destroyed after them: they were given its address.
        ToggleGroup group;
        group.SetAllowSwitchOff(row.allowSwitchOff);
        std::vector<std::unique_ptr<Toggle>> toggles;
        QStringList events;
        for (int i = 0; i < 3; ++i) {
            toggles.push_back(std::make_unique<Toggle>(QString::number(i), window.get()));
            toggles.back()->SetGroup(&group);
            // The index is captured by value because the loop variable moves on, while the log is
            // shared by reference.
            toggles.back()->onValueChanged.AddListener(
                [&events, i](bool on) { events << QString("%1:%2").arg(i).arg(on ? "on" : "off"); });
        }
        for (auto [index, value] : row.sets) toggles[index]->SetIsOn(value);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->IsOn(), row.expectOn[i]) << row.name << " toggle " << i;
        EXPECT_EQ(events, row.expectEvents) << row.name;
        // At most one, not exactly one: the row that allows switch-off ends with none on.
        EXPECT_LE(group.ActiveToggles().size(), 1u) << row.name;
    }
}

// The toggle is destroyed while it is the one on, the hard case: the group must drop its pointer,
// or asking for active toggles and switching b on would reach a dead object.
TEST_F(ChangeEventTest, GroupForgetsADestroyedToggle)
{
    ToggleGroup group;
    auto a = std::make_unique<Toggle>("a", window.get());
    Toggle b("b", window.get());
    a->SetGroup(&group);
    b.SetGroup(&group);
    a->SetIsOn(true);
    a.reset();
    EXPECT_FALSE(group.AnyTogglesOn());
    b.SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>({&b}));
}

TEST_F(ChangeEventTest, DropdownRaisesOnlyOnAChange)
{
    Dropdown dropdown(window.get());
    // Three options make 0 to 2 the range that out-of-range values are clamped to.
    dropdown.AddOptions({"Daily", "Weekly", "Monthly"});
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown.SetValue(0);  // already 0
    dropdown.SetValue(2);
    dropdown.SetValue(9);  // clamped to 2: no change
    // Moves the value off 2 silently, so the clamped 0 that follows differs from the current 1 and
    // is raised.
    dropdown.SetValueWithoutNotify(1);
    dropdown.SetValue(-4);  // clamped to 0
    EXPECT_EQ(seen, std::vector<int>({2, 0}));
    EXPECT_EQ(dropdown.CaptionText(), QString("Daily"));
    // With no options left the caption goes empty, while the value still reads 0 although no
    // option has that index.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText(), QString());
}

// Opens the list twice, once to pick a row and once to dismiss it, and uses one log for both, so a
// stray change on dismissal would show up as a second entry.
TEST_F(ChangeEventTest, DropdownListPicksAndTheBlockerCloses)
{
    Dropdown dropdown(window.get());
    dropdown.setGeometry(20, 20, 180, 36);
    dropdown.show();
    dropdown.AddOptions({"One", "Two", "Three"});
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    Mouse::Click(&dropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    QWidget* list = dropdown.ListPanel();
    ASSERT_NE(list, nullptr);
    // Rows are found by their object name, at any depth below the panel, so renaming them in the
    // widget breaks this lookup.
    auto items = list->findChildren<Selectable*>("Item");
    ASSERT_EQ(items.size(), 3);
    // One click does both jobs: it closes the list and moves the value from 0 to 1, which is a
    // single change.
    Mouse::Click(items[1]);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(seen, std::vector<int>({1}));

    Mouse::Click(&dropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    // The dropdown covers x 20 to 199 and y 20 to 55, so this point is well clear of it.
    Mouse::Click(window.get(), QPoint(380, 280));  // outside: lands on the blocker
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(seen, std::vector<int>({1})) << "closing by the blocker keeps the value";
}

TEST_F(ChangeEventTest, ALongDropdownListMakesOnlyTheRowsInSight)
{
    Dropdown dropdown(window.get());
    dropdown.setGeometry(20, 20, 180, 36);
    dropdown.show();
    QStringList options;
    for (int i = 0; i < 2000; ++i) options << QStringLiteral("Coach %1").arg(i);
    // The longest text sits deep in the list, so a width measured from the first rows alone would
    // come out too small.
    options[1234] = QStringLiteral("The one coach with a much longer name than the others");
    dropdown.AddOptions(options);
    // The widest text is the one shaped exactly, however long the list.
    EXPECT_EQ(dropdown.sizeHint().width(), QFontMetrics(dropdown.font()).horizontalAdvance(options[1234]) + 52);
    // Starts far down the list without a notice; the later pick of 1999 differs from 1500 and so
    // counts as a change.
    dropdown.SetValueWithoutNotify(1500);
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    Mouse::Click(&dropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    QWidget* list = dropdown.ListPanel();
    ASSERT_NE(list, nullptr);
    // A loose upper bound: the number of row widgets follows the height in view, not the 2000
    // options.
    EXPECT_LT(list->findChildren<Selectable*>("Item").size(), 40);
    auto* scroll = list->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // Lets queued work from the scroll run before the rows are looked up again.
    QCoreApplication::processEvents();
    // Finds the lowest row on show; rows that exist but are hidden are left out, as their position
    // says nothing about the current view.
    Selectable* last = nullptr;
    for (Selectable* item : list->findChildren<Selectable*>("Item"))
        if (item->isVisible() && (!last || item->y() > last->y())) last = item;
    ASSERT_NE(last, nullptr);
    // Rows are 33 pixels apart and placed by option index, so the last one is at 1999 * 33 =
    // 65967, as if a widget existed for every option before it.
    EXPECT_EQ(last->y(), 1999 * 33) << "the last option's place";
    Mouse::Click(last);
    EXPECT_FALSE(dropdown.IsExpanded());
    // The pick reports the option's index in the whole list, not the row's place among the few
    // widgets made.
    EXPECT_EQ(seen, std::vector<int>({1999}));
}

TEST_F(ChangeEventTest, SliderClampsRoundsAndRaisesOnChange)
{
    Slider slider(window.get());
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetValue(3.4f);  // rounds to 3
    slider.SetValue(3.2f);  // still 3
    slider.SetValue(42);    // clamped to 10
    slider.SetValueWithoutNotify(5);
    // Halfway through the range 0 to 10 is 5, the value just set silently, so the log keeps only 3
    // (from 3.4) and 10 (from 42).
    slider.SetNormalizedValue(0.5f);  // 5: no change
    EXPECT_EQ(seen, std::vector<float>({3, 10}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
}
