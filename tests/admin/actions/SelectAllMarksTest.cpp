// The users section's header box shows the selection: ticked in select-all mode, the bar
// of "some rows" once a row is unticked, empty with nothing selected.
#include "tests/admin/actions/ActionsFixture.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Palette.h"

class SelectAllMarksTest : public ActionsFixture {
protected:
    QWidget* Mark(const char* name) const
    {
        return page->view.users.selectAll->findChild<QWidget*>(QString::fromLatin1(name));
    }
    bool Shown(const char* name) const
    {
        QWidget* mark = Mark(name);
        return mark && mark->isVisibleTo(page->view.users.selectAll);
    }
};

TEST_F(SelectAllMarksTest, HeaderBoxShowsTickedThenMixedThenEmpty)
{
    Serve(30);
    Open();
    page->users->SelectAllItems();
    Settle();
    ASSERT_TRUE(Shown("Full"));
    EXPECT_FALSE(Shown("Mixed"));
    // The mark covers the whole box and fills it (an outline alone read as an empty box).
    QWidget* full = Mark("Full");
    EXPECT_EQ(full->geometry(), page->view.users.selectAll->rect());
    auto* fill = full->findChild<Image*>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Color(), Palette::Accent());
    EXPECT_EQ(fill->size(), full->size());

    Tick(page->users, {page->users->pageItems.back()->ID}, false);
    EXPECT_FALSE(Shown("Full"));
    EXPECT_TRUE(Shown("Mixed"));
    page->users->UnselectAllItems();
    Settle();
    EXPECT_FALSE(Shown("Full"));
    EXPECT_FALSE(Shown("Mixed"));
}
