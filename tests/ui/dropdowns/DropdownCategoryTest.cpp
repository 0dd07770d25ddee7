/*
 * Tests a dropdown whose records are spread over collapsible sections by category name, with one
 * choice shared by all of them. SetUp wires the control, its label and placeholder, and an
 * initially inactive panel holding two sections; Records makes numbered input for three
 * categories. The tests set the records, then press buttons or select by index, and read the rows,
 * label, arrow and heights. Expanding and fading take time, so their end state is read only after
 * Wait has stepped enough frames.
 */
#include "ui/dropdowns/DropdownCategory.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/FocusSystem.h"
#include "tests/ui/UiFixture.h"

#include <QVBoxLayout>

namespace {
class DropdownCategoryTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        root = new Canvas(screen, 0);
        control = new QWidget(root);
        control->setGeometry(100, 100, 300, 36);
        label = new Label(QString(), control);
        placeholder = new Label("Choose a program", control);
        open = new Button(QString(), control);
        arrow = new Image(control);
        auto* panelCanvas = new Canvas(root, 10);
        panel = new QWidget(panelCanvas);
        new QVBoxLayout(panel);
        // The panel starts inactive, so the opening tests see it appear through the button alone.
        Engine::SetActive(panel, false);
        closer = Engine::AddComponent<DisableOnOutsideClick>(panel);
        dropdown = Engine::AddComponent<DropdownCategory>(control);
        dropdown->_label = label;
        dropdown->_placeholder = placeholder;
        dropdown->_toggleButton = open;
        dropdown->_arrow = arrow;
        dropdown->_sectionCanvasGroup = panel;
        for (const char* category : {"Standard", "Custom"}) dropdown->_sections.push_back(Section(category));
        screen->show();
        Step();
    }
    // Builds one section as the component expects it: a heading button over a clip widget, with
    // the rows inside the clip. The clip's height is what the expanding tests measure, while the
    // rows keep their own size.
    DropdownCategorySection* Section(const QString& category)
    {
        auto* host = new QWidget(panel);
        panel->layout()->addWidget(host);
        auto* column = new QVBoxLayout(host);
        auto* heading = new Button(category, host);
        column->addWidget(heading);
        auto* clip = new QWidget(host);
        column->addWidget(clip);
        auto* rows = new QWidget(clip);
        auto* rowsLayout = new QVBoxLayout(rows);
        // Without margins or spacing the content is an exact multiple of the row height: two rows
        // of 50 give 100.
        rowsLayout->setContentsMargins(0, 0, 0, 0);
        rowsLayout->setSpacing(0);
        auto* section = Engine::AddComponent<DropdownCategorySection>(host);
        section->Category = category;
        section->_title = new Label(category, heading);
        section->_toggleButton = heading;
        section->_content = rows;
        section->_contentLayoutElement = clip;
        section->_layoutGroup = column;
        section->_rowTemplate = [](QWidget* parent) {
            auto* row = new Button(QString(), parent);
            row->setFixedHeight(50);
            new Label(QString(), row);
            (new QWidget(row))->setObjectName("Line");
            (new QWidget(row))->setObjectName("Checkmark");
            return static_cast<QWidget*>(row);
        };
        return section;
    }
    // The index runs on across categories: with two per category, Standard gets 0 and 1, Custom 2
    // and 3, Archived 4 and 5.
    static std::vector<DropdownSelectItem> Records(int perCategory)
    {
        std::vector<DropdownSelectItem> records;
        int index = 0;
        for (const char* category : {"Standard", "Custom", "Archived"})
            for (int i = 0; i < perCategory; ++i)
                records.push_back({index++, QStringLiteral("%1 %2").arg(category).arg(i), category});
        return records;
    }
    // Counts 60 frames to the second plus two spare ones, so 0.15 s becomes 9 + 2 = 11 frames and
    // an animation of that length has surely ended.
    void Wait(double seconds) { StepFrames(int(seconds * 60) + 2); }

    Canvas* root = nullptr;
    QWidget* control = nullptr;
    Label* label = nullptr;
    Label* placeholder = nullptr;
    Button* open = nullptr;
    Image* arrow = nullptr;
    QWidget* panel = nullptr;
    DisableOnOutsideClick* closer = nullptr;
    DropdownCategory* dropdown = nullptr;
};

TEST_F(DropdownCategoryTest, RecordsGoToTheirSectionsOnly)
{
    dropdown->SetItems(Records(2));
    ASSERT_EQ(dropdown->_sections[0]->Rows().size(), 2u);
    ASSERT_EQ(dropdown->_sections[1]->Rows().size(), 2u);  // "Archived" has no section
    // ListIndex is the record's own index, not its place in the section: the first Custom row
    // carries 2.
    EXPECT_EQ(dropdown->_sections[1]->Rows()[0]->ListIndex, 2);
    EXPECT_TRUE(Engine::ActiveSelf(dropdown->_sections[0]->Rows()[0]->_line));
    EXPECT_FALSE(Engine::ActiveSelf(dropdown->_sections[0]->Rows()[1]->_line));  // the last row has none
    dropdown->ClearItems();
    dropdown->SetItems({{0, "Only", "Standard"}});
    EXPECT_FALSE(Engine::ActiveSelf(dropdown->_sections[1]->Host()));  // an empty section hides
}

TEST_F(DropdownCategoryTest, ChoosingAndSelectingByIndex)
{
    dropdown->SetItems(Records(2));
    // Index 3 is the second Custom record, hence row 1 of section 1 below.
    dropdown->SelectItem(3);
    EXPECT_EQ(dropdown->SelectedIndex, 3);
    EXPECT_EQ(label->Text(), "Custom 1");
    EXPECT_TRUE(Engine::ActiveSelf(label));
    EXPECT_FALSE(Engine::ActiveSelf(placeholder));
    EXPECT_TRUE(dropdown->_sections[1]->Rows()[1]->IsChecked());
    // Choosing in the first section must also clear the check in the second, as the choice spans
    // the sections.
    dropdown->_sections[0]->Rows()[0]->SelectButton->Press();
    EXPECT_EQ(dropdown->SelectedIndex, 0);
    EXPECT_FALSE(dropdown->_sections[1]->Rows()[1]->IsChecked());
    EXPECT_EQ(dropdown->_sections[0]->SelectedItem, dropdown->_sections[0]->Rows()[0]);
    // A miss: nothing is chosen, so the placeholder shows instead of the old name.
    dropdown->SelectItem(42);
    EXPECT_EQ(dropdown->SelectedIndex, -1);
    EXPECT_TRUE(Engine::ActiveSelf(placeholder));
    EXPECT_FALSE(Engine::ActiveSelf(label));
}

TEST_F(DropdownCategoryTest, OneSectionOpenAtATimeAndCappedHeight)
{
    dropdown->SetItems(Records(6));
    auto* first = dropdown->_sections[0].data();
    auto* second = dropdown->_sections[1].data();
    first->Expand();
    Wait(0.15);
    EXPECT_EQ(first->_contentLayoutElement->height(), 200);  // 6 rows of 50 open to 200
    EXPECT_EQ(first->_title->Color(), dropdown->SectionExpandColor);
    // Pressing the second heading has to collapse the first section as well, which the zero height
    // confirms.
    second->_toggleButton->Press();
    Wait(0.15);
    EXPECT_FALSE(first->IsExpanded);
    EXPECT_EQ(first->_contentLayoutElement->height(), 0);
    EXPECT_EQ(first->_title->Color(), dropdown->SectionCollapseColor);
    EXPECT_TRUE(second->IsExpanded);
    dropdown->ClearItems();
    dropdown->SetItems({{0, "a", "Custom"}, {1, "b", "Custom"}});
    // The section is still expanded from before, so it is closed and opened again to take its
    // height from the two new rows.
    second->Collapse();
    second->Expand();
    Wait(0.15);
    // Two rows of 50 stay below the limit of 200, so the full 100 is used.
    EXPECT_EQ(second->_contentLayoutElement->height(), 100);
}

TEST_F(DropdownCategoryTest, OpensFadesAndClosesOnLostFocus)
{
    dropdown->SetItems(Records(2));
    open->Press();
    EXPECT_TRUE(dropdown->IsOpen());
    EXPECT_EQ(arrow->Rotation(), -90);
    Wait(0.15);
    EXPECT_EQ(CanvasGroup::On(panel)->Alpha(), 1.0f);
    // The control ends at 100 + 36 = 136; the bound of 134 allows two pixels of overlap.
    EXPECT_GE(panel->mapTo(root, QPoint(0, 0)).y(), 134);  // upper half: below the control
    FocusSystem::Get().ClearSelection();                   // a click outside
    EXPECT_EQ(arrow->Rotation(), 90);
    EXPECT_TRUE(dropdown->IsOpen());  // fading out first
    Wait(0.15);
    EXPECT_FALSE(dropdown->IsOpen());
    // Once the panel has gone, the root canvas must be accepting hits.
    EXPECT_TRUE(root->HitTesting());
}

TEST_F(DropdownCategoryTest, LowerHalfOpensUpwards)
{
    control->move(100, 700);
    dropdown->SetItems(Records(2));
    open->Press();
    // The control's top is at 700, so a panel ending by 702 lies above it, with the same two
    // pixels of tolerance.
    EXPECT_LE(panel->mapTo(root, QPoint(0, panel->height())).y(), 702);
}
}
