/*
 * Drives a dropdown whose records are grouped into collapsible sections, and checks its floating
 * panel, the rows it makes and the selection. SetUp builds it inside a small scroll view and shows
 * the window; each test then fills it with SetItems, presses the main button to open the panel and
 * a section's button to unfold it, and waits for animation and layout before measuring. Sections
 * are reached by their order in SetUp: 0 is core, 1 baseline and 2 other. The selection is kept as
 * a record's own index, which differs from its position within a section.
 */
#include "ui/builder/CategoryDropdown.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/UiFixture.h"
#include "ui/builder/Builder.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace {
class CategoryDropdownTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        using namespace Builder;
        // Inside a scroll view, as in a popup's form: the panel must not be clipped by it.
        Scroll{CategoryDropdown({{"core", "CORE"}, {"baseline", "BASELINE"}, {"other", "OTHER"}},
                                QStringLiteral("Select a program"))
                   .FixedWidth(320)
                   .Bind(dropdown)}
            .FixedSize(400, 120)
            .Fill(screen);
        screen->window()->show();
        Step();
    }
    // Odd numbers go to core, even ones to other and none to baseline, so 2000 records give two
    // sections of 1000. Names are padded to four digits: record 7 is "Program 0007".
    static std::vector<DropdownSelectItem> Records(int count)
    {
        std::vector<DropdownSelectItem> records;
        for (int i = 0; i < count; ++i)
            records.push_back({i, QStringLiteral("Program %1").arg(i, 4, 10, QChar('0')), i % 2 ? "core" : "other"});
        return records;
    }
    QWidget* Panel() const { return dropdown->_sectionCanvasGroup; }
    // Frames of the tweens, then the layout passes Qt has queued.
    void Wait(double seconds)
    {
        // 0.15 seconds makes 9 frames at 60 a second, plus 2 to spare so that the tween has surely
        // ended, even where the conversion to int drops a fraction.
        StepFrames(int(seconds * 60) + 2);
        Settle();
    }
    // Handling one round of events can post new ones, such as a layout request for a parent, so a
    // second round follows.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QPointer<DropdownCategory> dropdown;
};

TEST_F(CategoryDropdownTest, FloatsOverTheWindowWithTheSectionsThatHaveRecords)
{
    ASSERT_TRUE(dropdown);
    EXPECT_TRUE(Engine::ActiveSelf(dropdown->_placeholder));
    EXPECT_EQ(dropdown->_placeholder->Text(), "Select a program");
    dropdown->SetItems({{0, "Foundations", "core"}, {1, "Custom", "other"}});
    EXPECT_TRUE(Engine::ActiveSelf(dropdown->_sections[0]->Host()));
    EXPECT_FALSE(Engine::ActiveSelf(dropdown->_sections[1]->Host())) << "no baseline program";
    dropdown->_toggleButton->Press();
    Wait(0.15);
    ASSERT_TRUE(dropdown->IsOpen());
    // The panel hangs on a canvas that is a direct child of the window, so the 120 pixel high
    // scroll view around the dropdown cannot clip it.
    auto* layer = qobject_cast<Canvas*>(Panel()->parentWidget());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parentWidget(), screen->window()) << "over the window, outside the scroll view";
    EXPECT_EQ(CanvasGroup::On(Panel())->Alpha(), 1.0f);
    // The panel takes the width that SetUp fixed for the dropdown.
    EXPECT_EQ(Panel()->width(), 320);
    dropdown->_sections[2]->_toggleButton->Press();
    Wait(0.15);
    ASSERT_EQ(dropdown->_sections[2]->Rows().size(), 1u);
    // The first row of the third section is record 1, "Custom", so the selection becomes 1
    // although the row's position is 0.
    dropdown->_sections[2]->Rows()[0]->SelectButton->Press();
    EXPECT_EQ(dropdown->SelectedIndex, 1);
    EXPECT_EQ(dropdown->_label->Text(), "Custom");
    EXPECT_FALSE(Engine::ActiveSelf(dropdown->_placeholder));
}

TEST_F(CategoryDropdownTest, ThousandsOfRecordsMakeOnlyTheRowsInSight)
{
    dropdown->SetItems(Records(2000));
    DropdownCategorySection* other = dropdown->_sections[2];
    EXPECT_LT(other->Rows().size(), 30u) << "a handful of rows for 1,000 records";
    // Selecting has to work for a record that has no row yet. 1998 is even, so it belongs to
    // other, at position 1998 / 2 = 999, the last one.
    dropdown->SelectItem(1998);  // far out of sight
    EXPECT_EQ(dropdown->SelectedIndex, 1998);
    EXPECT_EQ(dropdown->_label->Text(), "Program 1998");
    EXPECT_EQ(other->CheckedPosition(), 999);

    dropdown->_toggleButton->Press();
    other->_toggleButton->Press();
    Wait(0.15);
    EXPECT_EQ(other->_contentLayoutElement->height(), 200) << "1,000 rows of 36 open to 200";
    auto* scroll = qobject_cast<ScrollView*>(other->_contentLayoutElement.data());
    ASSERT_NE(scroll, nullptr);
    // At the end of the scroll range the rows made for the first records have to stand for the
    // last ones.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    Settle();

    const auto rows = other->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), 30u);
    DropdownCategorySectionItem* last = rows.back();
    EXPECT_EQ(last->ListIndex, 1998);
    EXPECT_TRUE(last->IsChecked()) << "the chosen record keeps its mark on a reused row";
    EXPECT_EQ(other->SelectedItem, last);
    // The row before the last is position 998, which is record 1996. Choosing it must also clear
    // the mark on the row chosen before.
    rows[rows.size() - 2]->SelectButton->Press();
    EXPECT_EQ(dropdown->SelectedIndex, 1996);
    EXPECT_FALSE(last->IsChecked());
    EXPECT_EQ(dropdown->_label->Text(), "Program 1996");
}

TEST_F(CategoryDropdownTest, TheOpenPanelFollowsItsSections)
{
    dropdown->SetItems(Records(6));
    dropdown->_toggleButton->Press();
    Wait(0.15);
    // Taken with the panel open and its sections folded, as the base for both comparisons below.
    const int closed = Panel()->height();
    dropdown->_sections[0]->_toggleButton->Press();
    Wait(0.15);
    // Of records 0 to 5, core has 1, 3 and 5. Three rows of 36 make 108 pixels, below the 200 at
    // which a section stops growing, so the panel grows by the full amount.
    EXPECT_EQ(Panel()->height(), closed + 3 * 36) << "three core rows";
    dropdown->_sections[0]->_toggleButton->Press();
    Wait(0.15);
    EXPECT_EQ(Panel()->height(), closed);
}
}
