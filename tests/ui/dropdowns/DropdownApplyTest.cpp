/*
 * Drives a pooled list of toggle rows through its single-choice and multiple-choice modes, then
 * its blocker and arrow. SetUp builds the panel and supplies two callbacks: one makes a row and
 * counts it, the other logs a toggle change as row index and new state. The tests fill the list
 * with generated texts, switch toggles directly and compare the chosen index, the chosen texts and
 * the log. Rows must be filled before a toggle is looked up by index, because that lookup does not
 * check for a missing row.
 */
#include "ui/dropdowns/DropdownApply.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "tests/ui/UiFixture.h"

#include <QVBoxLayout>

namespace {
class DropdownApplyTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        root = new Canvas(screen, 0);
        auto* panelCanvas = new Canvas(root, 10);
        panel = new QWidget(panelCanvas);
        panel->setGeometry(100, 100, 240, 300);
        content = new QWidget(panel);
        new QVBoxLayout(content);
        arrow = new Image(root);
        apply = Engine::AddComponent<DropdownApply>(panel);
        apply->Content = content;
        apply->FilterArrow = arrow;
        // The counter tells rows built from rows shown, which is how the pooling test sees reuse.
        // Label and Toggle must be children of the row, since the helpers find them with
        // findChild.
        apply->ItemTemplate = [this](QWidget* parent) {
            ++made;
            auto* row = new QWidget(parent);
            new Label(QString(), row);
            new Toggle(QString(), row);
            return row;
        };
        apply->ToggleClicked = [this](Toggle* t, bool on) { clicks.emplace_back(RowOf(t), on); };
        screen->show();
        Step();
    }
    // Walks the rows until Row gives null, so a toggle that lies in no row yields -1.
    int RowOf(Toggle* t) const
    {
        for (int i = 0;; ++i) {
            QWidget* row = apply->Row(i);
            if (!row) return -1;
            if (row->findChild<Toggle*>() == t) return i;
        }
    }
    Toggle* ToggleOf(int i) const { return apply->Row(i)->findChild<Toggle*>(); }
    static QStringList Texts(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral("Text %1").arg(i);
        return l;
    }
    int Shown() const
    {
        int n = 0;
        for (int i = 0; apply->Row(i); ++i) n += Engine::ActiveSelf(apply->Row(i)) ? 1 : 0;
        return n;
    }

    Canvas* root = nullptr;
    QWidget* panel = nullptr;
    QWidget* content = nullptr;
    Image* arrow = nullptr;
    DropdownApply* apply = nullptr;
    int made = 0;
    std::vector<std::pair<int, bool>> clicks;
};

TEST_F(DropdownApplyTest, RowsArePooledAndSurplusHidden)
{
    apply->FillItems(Texts(7));
    EXPECT_EQ(made, 7);
    // Five texts fit into the seven existing rows, so made stays 7 and two rows are switched off.
    apply->FillItems(Texts(5));
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(made, 7);
    apply->FillItems(Texts(9));
    EXPECT_EQ(made, 9);  // two new rows
    EXPECT_EQ(Shown(), 9);
    EXPECT_EQ(apply->Row(8)->findChild<Label*>()->Text(), "Text 8");
}

TEST_F(DropdownApplyTest, SingleChoiceSwitchesThePreviousRowOffFirst)
{
    apply->FillItems(Texts(5));
    ToggleOf(1)->SetIsOn(true);
    // Drops the entry for row 1 going on, so the log below holds just the change from row 1 to row
    // 3.
    clicks.clear();
    ToggleOf(3)->SetIsOn(true);
    EXPECT_FALSE(ToggleOf(1)->IsOn());
    EXPECT_EQ(apply->SelectedIndex, 3);
    EXPECT_EQ(apply->SelectedFilter, "Text 3");
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, false}, {3, true}}));
    // The chosen row clicked again goes off: no index, the text stays.
    ToggleOf(3)->SetIsOn(false);
    EXPECT_EQ(apply->SelectedIndex, -1);
    EXPECT_EQ(apply->SelectedFilter, "Text 3");
    ToggleOf(3)->SetIsOn(true);
    EXPECT_EQ(apply->SelectedIndex, 3);
}

TEST_F(DropdownApplyTest, RefillClearsTheSingleChoice)
{
    apply->FillItems(Texts(4));
    ToggleOf(2)->SetIsOn(true);
    apply->FillItems(Texts(4));
    EXPECT_EQ(apply->SelectedIndex, -1);
    EXPECT_FALSE(apply->SelectedFilter.has_value());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ToggleOf(i)->IsOn());
    // The second argument preselects by text, so row 1 comes up on without a click.
    apply->FillItems(Texts(4), QStringLiteral("Text 1"));
    EXPECT_TRUE(ToggleOf(1)->IsOn());
    EXPECT_EQ(apply->SelectedFilter, "Text 1");
    apply->UnselectItems();
    EXPECT_FALSE(ToggleOf(1)->IsOn());
    EXPECT_EQ(apply->SelectedIndex, -1);
}

TEST_F(DropdownApplyTest, MultipleWithDefaultStartsAllOn)
{
    apply->Multiple = true;
    apply->DefaultValue = true;
    apply->FillItems(Texts(3));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ToggleOf(i)->IsOn());
    EXPECT_EQ(apply->SelectedFilters, Texts(3));
    ToggleOf(1)->SetIsOn(false);
    EXPECT_EQ(apply->SelectedFilters, (QStringList{"Text 0", "Text 2"}));
    apply->UnselectItems();
    EXPECT_TRUE(apply->SelectedFilters.isEmpty());
    // With a default of on, unselecting empties the list of texts yet leaves the toggles on.
    EXPECT_TRUE(ToggleOf(0)->IsOn());
}

TEST_F(DropdownApplyTest, BlockerClosesAndArrowFollowsTheState)
{
    int applied = 0;
    apply->OnValueChange.AddListener([&] { ++applied; });
    apply->Toggle(true);
    ASSERT_TRUE(apply->BlockerObject());
    EXPECT_TRUE(apply->IsOpen());
    // The panel's canvas sorts at 10, so 9 puts the blocker under the panel and over the root at
    // 0.
    EXPECT_EQ(apply->BlockerObject()->SortOrder(), 9);
    EXPECT_EQ(arrow->Rotation(), 180);
    apply->BlockerObject()->onClick.Invoke();
    EXPECT_FALSE(apply->IsOpen());
    EXPECT_FALSE(Engine::ActiveSelf(apply->BlockerObject()));
    EXPECT_EQ(arrow->Rotation(), 0);
    apply->Toggle(false);  // closing twice leaves the arrow pointing down
    EXPECT_EQ(arrow->Rotation(), 0);
    apply->Apply();
    // A count of one also proves that opening and closing raised nothing.
    EXPECT_EQ(applied, 1);
}
}
