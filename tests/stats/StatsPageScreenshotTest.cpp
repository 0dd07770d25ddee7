// The statistics page over the demo routes, for a person to look at: the filter panel open on
// a custom period with its two month grids, and the user picker open on a group with a user
// picked, another row hovered and the name search's suggestions.
#include "tests/stats/StatsPageFixture.h"
#include "tests/ui/ScreenshotSupport.h"

#include "ui/hover/HoverStyling.h"

namespace {
class StatsPageScreenshotTest : public StatsPageFixture {
protected:
    void SetUp() override
    {
        theme.emplace();
        StatsPageFixture::SetUp();
    }
    void TearDown() override
    {
        StatsPageFixture::TearDown();
        theme.reset();
    }
    void OpenPage()
    {
        CurrentScene().View()->window()->resize(1400, 850);
        Open();
        host->setGeometry(0, 0, 1400, 850);
    }
    QImage Save(const QString& name)
    {
        return SaveScreenshot(host, name, [this] { Step(0.02); });
    }
    std::optional<ScreenshotTheme> theme;
};

TEST_F(StatsPageScreenshotTest, TheFilterPanelOnACustomPeriod)
{
    OpenPage();
    page->view.FiltersButton->onClick.Invoke();
    for (const auto& t : page->filters->View().TimeToggles)
        if (StatsFilters::Choice(t) == "custom time period") t->SetIsOn(true);
    for (const auto& t : page->filters->View().AgeToggles)
        if (StatsFilters::Choice(t) == "18-35") t->SetIsOn(true);
    const QImage shot = Save("stats-page-filters");
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(page->filters->View().CustomPeriodArea->isHidden());
}

TEST_F(StatsPageScreenshotTest, TheUserPickerOnAGroup)
{
    OpenPage();
    page->view.UsersButton->onClick.Invoke();
    StatsUsers* users = page->users;
    ASSERT_TRUE(Pump([&] { return users->selection.HasAllUsers(); }));
    users->OpenGroupRow(0);
    users->ClickUserRow(2);
    users->view.UserRows.At(4)->styling->OnPointerEnter({});
    users->view.SearchUserField->SetText("ri");
    const QImage shot = Save("stats-page-users");
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(users->view.UserRows.At(2)->styling->IsDisabled());
}

TEST_F(StatsPageScreenshotTest, AShortGroupListedFromTheTop)
{
    OpenPage();
    page->view.UsersButton->onClick.Invoke();
    StatsUsers* users = page->users;
    users->OpenGroupRow(1);
    ASSERT_TRUE(Pump([&] { return users->view.UserListLoader->isHidden(); }));
    const QImage shot = Save("stats-page-users-group");
    EXPECT_FALSE(shot.isNull());
    // The first row sits under the sort's line, not in the middle of the list's room.
    QWidget* first = users->view.UserRows.At(0)->button;
    const int below = first->mapTo(host, QPoint()).y() - users->view.SortLabel->mapTo(host, QPoint()).y();
    EXPECT_LT(below, 2 * first->height());
}
}
