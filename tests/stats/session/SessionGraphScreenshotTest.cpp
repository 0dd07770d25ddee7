// The Progress card over the demo trainee's sessions and answers, for a person to look at:
// a highlight with answer labels and a hovered session, the highlight chooser open, and the
// fixed tooltip of a single session, the custom period's picker open.
#include "tests/stats/session/SessionGraphFixture.h"
#include "tests/ui/ScreenshotSupport.h"

#include "records/DashboardRecords.h"
#include "records/JsonRead.h"
#include "stats/session/PointTooltipSessionQuestionnaire.h"
#include "ui/paging/CustomScrollbar.h"

#include <QFile>

namespace {
// Reads a demo fixture into a record of type T. A file that does not open and text that does not
// parse both give an empty result, so callers check before use.
template <class T>
std::optional<T> Demo(const char* file)
{
    QFile f(QStringLiteral(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/") + file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    auto parsed = FromJsonText<T>(f.readAll());
    if (!parsed.Ok()) return std::nullopt;
    return std::move(parsed).Value();
}

// Builds on the screenshot fixture, so it installs its own fake store and makes the card in a
// page. Tests may change the store between SetUp() and Build().
class SessionGraphScreenshotTest : public ScreenshotFixture {
protected:
    void SetUp() override
    {
        ScreenshotFixture::SetUp();
        store = std::make_shared<FakeSessionGraphStore>();
        SessionGraphStorePort::Install(store);
        const auto sessions = Demo<AllSessionsData>("sessions.json");
        // A failed assertion leaves SetUp() here, before the empty result is read, and the test
        // body does not run.
        ASSERT_TRUE(sessions);
        store->sessions = sessions->Sessions;
        store->results = Demo<AllEadResultData>("ead-results.json");
        ASSERT_TRUE(store->results);
    }
    void TearDown() override
    {
        SessionGraphStorePort::Reset();
        ScreenshotFixture::TearDown();
    }
    void Build()
    {
        Image* page = Page();
        auto* host = new QWidget(page);
        host->setGeometry(40, 40, 1200, 520);
        card = SessionGraphCardView::Create(host, screen);
        screen->window()->show();
        // Repeated, since handling events and running a step can queue more layout work for the
        // next round.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
        // Far outside the window, so the real mouse cannot affect the tooltip in the picture.
        card->tooltip->PointerPosition = [] { return QPoint(-10000, -10000); };
    }
    std::shared_ptr<FakeSessionGraphStore> store;
    SessionGraphCard* card = nullptr;
};

TEST_F(SessionGraphScreenshotTest, HighlightLabelsAndAHoveredSession)
{
    Build();
    PopulateGraphSession* graph = card->graph;
    ASSERT_EQ(graph->RenderedPoints.size(), 30u);
    graph->HighlightPoints("Targets", 4, false);
    card->view.questions->SetValue(2);  // MOOD
    const SessionPointData& p = graph->RenderedPoints[20];
    // The index counts from 0 and the chart's x from 1, so point 20 lies at x 21. The height is
    // OrigScore, the value of the Baseline0 line.
    card->tooltipEvents->PointHovered({"Baseline0", 20, {21, double(p.OrigScore)}});
    const QImage shot = Save("session-graph");
    EXPECT_FALSE(shot.isNull());
    EXPECT_GT(graph->_currentHighlightedPoints.size(), 0u);
}

TEST_F(SessionGraphScreenshotTest, TheHighlightChooserOpen)
{
    Build();
    card->view.highlightToggle->SetIsOn(true);
    const QImage shot = Save("session-graph-chooser");
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(card->blocker->HasBlockers());
}

TEST_F(SessionGraphScreenshotTest, TheCustomPeriodPickerOpen)
{
    Build();
    // Entry 4 is the custom period, whose picker is open after the next step.
    card->view.period->SetValue(4);
    Step();
    const QImage shot = Save("session-graph-period");
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(card->blocker->HasBlockers()) << "the chart under the picker does not hover";
}

TEST_F(SessionGraphScreenshotTest, ACommentWithTagsAtTheStart)
{
    Build();
    PopulateGraphSession* graph = card->graph;
    const SessionPointData& p = graph->RenderedPoints[9];  // its comment holds "<b>"
    // The tenth of thirty sessions lies early on the chart, so the plot goes to its start before
    // the hover places the tooltip.
    graph->view.HorizontalScrollbar->ScrollTo(0);
    card->tooltipEvents->PointHovered({"Baseline0", 9, {10, double(p.OrigScore)}});
    const QImage shot = Save("session-graph-comment");
    EXPECT_FALSE(shot.isNull());
}

TEST_F(SessionGraphScreenshotTest, OneSessionWithItsFixedTooltip)
{
    // Cut to one session before Build(): the card then shows tooltip1 by itself, with no hover
    // sent.
    store->sessions.resize(1);
    Build();
    const QImage shot = Save("session-graph-one");
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(card->tooltip1->view.root->isHidden());
}
}
