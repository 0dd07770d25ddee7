// The builder's control items: each makes the toolkit's control with what it was given, binds
// it, and the control works as one made by hand (radios share one group, the number field's
// buttons step within its bounds, the tabs fill and report the chosen one).
#include "ui/builder/Builder.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/tabs/SimpleTabs.h"

#include "tests/ui/UiFixture.h"

namespace {
// Most members are set by Bind; the toggle group is set through InGroup, as the radios are built.
struct FormView {
    QPointer<Toggle> remember, agree, day, week;
    QPointer<ToggleGroup> period;
    QPointer<Slider> volume;
    QPointer<Dropdown> mode;
    QPointer<InputFieldNumber> count;
    QPointer<SimpleTabs> tabs;
};

class ControlsTest : public UiFixture {};
}

TEST_F(ControlsTest, TogglesTakeTheirLookAndRadiosShareOneGroup)
{
    using namespace Builder;
    FormView view;
    QWidget* host = Hidden();
    // Both radios are handed the same empty group pointer. After the build it must be set and be
    // the group of both, so the tree needs no group made beforehand.
    Column{
        Switch("Remember me").On().Bind(view.remember),
        CheckBox("I agree").Bind(view.agree),
        Radio("Day").InGroup(view.period).On().Bind(view.day),
        Radio("Week").InGroup(view.period).Bind(view.week),
    }
        .Fill(host);
    ASSERT_TRUE(view.remember && view.agree && view.day && view.week && view.period);
    EXPECT_EQ(view.remember->Text(), "Remember me");
    EXPECT_TRUE(view.remember->IsOn());
    EXPECT_FALSE(view.agree->IsOn());
    EXPECT_EQ(view.day->Group(), view.period.data());
    EXPECT_EQ(view.week->Group(), view.period.data());
    int changes = 0;
    // Listens to the radio that is not touched: switching week on has to switch day off and tell
    // day's listeners exactly once.
    view.day->onValueChanged.AddListener([&](bool) { ++changes; });
    view.week->SetIsOn(true);
    EXPECT_FALSE(view.day->IsOn()) << "one of the group at a time";
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, SliderAndDropdownStartWhereTheyWereTold)
{
    using namespace Builder;
    FormView view;
    QWidget* host = Hidden();
    // The dropdown's value is an index from zero, so 2 picks the third option, whose text becomes
    // the caption.
    Column{SliderBar(0, 10).Whole().Value(4).Bind(view.volume),
           DropdownList({"2D", "Anaglyph", "Active 3D"}).Value(2).Bind(view.mode)}
        .Fill(host);
    ASSERT_TRUE(view.volume && view.mode);
    EXPECT_EQ(view.volume->MinValue(), 0);
    EXPECT_EQ(view.volume->MaxValue(), 10);
    EXPECT_TRUE(view.volume->WholeNumbers());
    EXPECT_EQ(view.volume->Value(), 4);
    ASSERT_EQ(view.mode->Options().size(), 3u);
    EXPECT_EQ(view.mode->Value(), 2);
    EXPECT_EQ(view.mode->CaptionText(), "Active 3D");
}

TEST_F(ControlsTest, NumberFieldStepsWithinItsBounds)
{
    using namespace Builder;
    FormView view;
    QWidget* host = Hidden();
    Column{NumberField(1, 3).Bind(view.count)}.Fill(host);
    // The field is made of parts, and each must exist before the steps below use them.
    ASSERT_TRUE(view.count && view.count->Answer && view.count->_decreaseBtn && view.count->_increaseBtn);
    host->show();
    screen->show();
    Step();
    // One press is a pointer down followed by a pointer up, and is expected to make one step. The
    // direction is +1 for the increase button and -1 for the decrease button.
    const auto step = [&](int direction) {
        view.count->PointerDown(direction);
        view.count->PointerUp();
    };
    // From 2 the first step reaches the upper bound 3 and the second leaves it there, with the
    // increase button disabled. One step down to 2 has to enable it again.
    view.count->SetValue(2);
    step(+1);
    step(+1);
    EXPECT_EQ(view.count->GetValue(), 3) << "clamped at the top";
    EXPECT_FALSE(view.count->_increaseBtn->IsInteractable());
    step(-1);
    EXPECT_EQ(view.count->GetValue(), 2);
    EXPECT_TRUE(view.count->_increaseBtn->IsInteractable());
}

TEST_F(ControlsTest, TabsFillAndReportTheChosenTab)
{
    using namespace Builder;
    FormView view;
    QWidget* host = Hidden();
    // Declared before the tree is built, because the callback writes to it already during Fill.
    std::vector<QString> chosen;
    Column{Tabs({{"day", "Day"}, {"week", "Week"}}, [&](const SimpleTabs::Item& tab) { chosen.push_back(tab.Instance); })
               .Bind(view.tabs)}
        .Fill(host);
    ASSERT_TRUE(view.tabs && view.tabs->Tab(0) && view.tabs->Tab(1));
    // Comparing the whole list also shows that the first choice is reported once and not repeated
    // during the build.
    EXPECT_EQ(chosen, (std::vector<QString>{"day"})) << "the first tab is chosen at the first fill";
    // Pressing the tab's button takes the same path as a click, so the report and the selected tab
    // are both checked from the user's side.
    qobject_cast<Button*>(view.tabs->Tab(1))->Press();
    EXPECT_EQ(chosen.back(), "week");
    EXPECT_EQ(view.tabs->SelectedTab(), view.tabs->Tab(1));
}
