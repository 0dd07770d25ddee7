// The three comparison graphs over the demo routes, for a person to look at: the
// organisation's twelve trainees with a user selected on the progression graph and its
// session tooltip, a marker selected and a bar hovered; and the demo data behind the lock.
#include "tests/stats/compare/CompareFixture.h"
#include "tests/ui/ScreenshotSupport.h"

#include "stats/compare/ChartBarPointerHandler.h"
#include "ui/charts/LineChart.h"

namespace {
class CompareScreenshotTest : public CompareFixture {
protected:
    void SetUp() override
    {
        theme.emplace();
        CompareFixture::SetUp();
    }
    void TearDown() override
    {
        CompareFixture::TearDown();
        theme.reset();
    }
    void OpenPage()
    {
        CurrentScene().View()->window()->resize(1500, 900);
        Open(!store->fake);
        host->setGeometry(0, 0, 1500, 900);
        ASSERT_TRUE(Pump([&] { return Quiet() && improvement->renderedBars > 0 && !baselines->userPoints.empty(); }));
        for (int i = 0; i < 5; ++i) Step(0.02);
    }
    QImage Save(const QString& name) { return SaveScreenshot(host, name, [this] { Step(0.02); }); }
    std::optional<ScreenshotTheme> theme;
};

TEST_F(CompareScreenshotTest, TheOrganisationsTrainees)
{
    OpenPage();
    sessions->OnUserClick(1, false);
    const int user = 1;
    const auto& points = sessions->userPoints[std::size_t(user)];
    ASSERT_GE(points.size(), 8u);
    for (std::size_t u = 0; u < sessions->sessionsUserList.size(); ++u)
        if (sessions->sessionsUserList[u].sVXoUserId == sessions->RenderedUsers[1].sVXoUserId) {
            const auto& p = sessions->userPoints[u][7];
            // The pointer rests on the selected user's eighth session.
            Input::InjectMouseMove(sessions->graph.Graph->ValueToScreen(QPointF(8, p.Score)).toPoint());
        }
    baselines->OnUserClick(3, false);
    if (ChartBarPointerHandler* bar = improvement->HandlerOf("Bar2")) bar->OnPointerEnter();
    improvement->OnUserClick(5, false);
    const QImage shot = Save("compare-graphs");
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(sessions->pointHover, 8);
}

TEST_F(CompareScreenshotTest, TheDemoBehindTheLock)
{
    store->fake = true;
    OpenPage();
    ASSERT_TRUE(Pump([&] { return sessions->DrawCount() > 0; }));
    const QImage shot = Save("compare-graphs-demo");
    EXPECT_FALSE(shot.isNull());
}
}
