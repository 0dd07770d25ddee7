/*
 * Checks a dropdown of questionnaires through its rows, its label and placeholder, and its sliding
 * list. SetItems builds the rows, a selection made by list index or by a row's button updates the
 * label, the dots and SelectedIndex, and opening places the list above or below its host. The list
 * fades by real time, so the tests advance frames to see the opacity change.
 */
#include "stats/DropdownQuestionnaire.h"

#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"

namespace {
class DropdownQuestionnaireTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        host = new QWidget(screen);
        host->setGeometry(100, 100, 300, 40);
        dropdown = DropdownQuestionnaireView::Create(host, QStringLiteral("Choose a questionnaire"));
        screen->show();
        Step();
        // The list indexes 4, 7 and 9 differ from the row positions 0, 1 and 2, so confusing the
        // two shows up as a failure.
        dropdown->SetItems({{4, "Sleep", ""}, {7, "Mood", ""}, {9, "Focus", ""}});
    }
    void TearDown() override
    {
        // The time scale is global and one test sets it to 0; putting it back here also covers a
        // test that stops early.
        Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    // Takes the row's position, not its list index: RowAt(1) is the row with index 7.
    DropdownQuestionnaireItemView* RowAt(int i) const { return dropdown->view._content.At(i); }
    float Alpha() const { return CanvasGroup::On(dropdown->view._section)->Alpha(); }

    QWidget* host = nullptr;
    DropdownQuestionnaire* dropdown = nullptr;
};

TEST_F(DropdownQuestionnaireTest, RowsShowTheirTitlesWithALineUnderAllButTheLast)
{
    ASSERT_EQ(dropdown->view._content.Count(), 3);
    EXPECT_EQ(RowAt(1)->_title->Text(), "Mood");
    EXPECT_EQ(RowAt(1)->ListIndex, 7);
    EXPECT_FALSE(RowAt(0)->_line->isHidden());
    EXPECT_FALSE(RowAt(1)->_line->isHidden());
    EXPECT_TRUE(RowAt(2)->_line->isHidden());
}

TEST_F(DropdownQuestionnaireTest, SelectingByListIndex)
{
    dropdown->SelectItem(7);
    EXPECT_EQ(dropdown->SelectedIndex, 7);
    EXPECT_EQ(dropdown->view._label->Text(), "Mood");
    EXPECT_FALSE(dropdown->view._label->isHidden());
    EXPECT_TRUE(dropdown->view._placeholder->isHidden());
    EXPECT_FALSE(RowAt(1)->_dot->isHidden());
    EXPECT_EQ(dropdown->SelectedItem(), RowAt(1));

    // Pressing a row's button has the same effect as SelectItem, and the dot leaves the row chosen
    // before.
    RowAt(2)->SelectButton->onClick.Invoke();
    EXPECT_EQ(dropdown->SelectedIndex, 9);
    EXPECT_TRUE(RowAt(1)->_dot->isHidden());

    dropdown->SelectItem(42);  // no row has it
    EXPECT_EQ(dropdown->SelectedIndex, -1);
    // An unknown index resets SelectedIndex to -1 but leaves the last title on the label;
    // ClearSelection below is what brings the placeholder back.
    EXPECT_EQ(dropdown->view._label->Text(), "Focus");

    dropdown->ClearSelection();
    EXPECT_TRUE(dropdown->view._label->isHidden());
    EXPECT_FALSE(dropdown->view._placeholder->isHidden());
}

TEST_F(DropdownQuestionnaireTest, RefillingRebuildsTheRowsWithNoneChosen)
{
    // A row is chosen first, so a selection that outlived the refill would be noticed.
    dropdown->SelectItem(4);
    dropdown->ClearItems();
    EXPECT_EQ(dropdown->view._content.Count(), 0);
    dropdown->SetItems({{1, "Pain", ""}, {2, "Balance", ""}});
    ASSERT_EQ(dropdown->view._content.Count(), 2);
    EXPECT_EQ(RowAt(0)->_title->Text(), "Pain");
    EXPECT_TRUE(RowAt(0)->_dot->isHidden());
    EXPECT_TRUE(RowAt(1)->_line->isHidden());
    EXPECT_EQ(dropdown->SelectedItem(), nullptr);
}

TEST_F(DropdownQuestionnaireTest, OpensDownInTheUpperHalfAndUpInTheLower)
{
    dropdown->view._toggleButton->onClick.Invoke();
    QWidget* section = dropdown->view._section;
    EXPECT_TRUE(dropdown->IsOpen());
    // The host's bottom edge is mapped into the section's parent, because the two widgets have
    // different parents to measure from.
    EXPECT_GE(section->geometry().top(), host->mapTo(section->parentWidget(), QPoint(0, host->height())).y());

    // The side is decided on opening, so the list is closed and opened again after the host moves
    // from y 100 to y 700.
    dropdown->OnCollapse({});
    host->move(100, 700);
    dropdown->OnExpand();
    EXPECT_LE(section->geometry().bottom(), host->mapTo(section->parentWidget(), QPoint(0, 0)).y());
}

TEST_F(DropdownQuestionnaireTest, FadesInRealTimeAndInitBindsOnce)
{
    dropdown->Init();
    dropdown->Init();
    EXPECT_EQ(dropdown->view._toggleButton->onClick.ListenerCount(), 1);
    Time::SetTimeScale(0);  // a paused game still fades the list
    dropdown->view._toggleButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Step(0.05);
    // Half the opacity after 0.05 s means the fade lasts about 0.1 s; the four further frames add
    // 0.2 s, enough to finish it.
    EXPECT_NEAR(Alpha(), 0.5, 0.05);
    StepFrames(4, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    dropdown->SelectItem(4);  // a choice closes the list
    StepFrames(4, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(dropdown->IsOpen());
}
}
