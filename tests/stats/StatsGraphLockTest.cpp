// The lock over the graphs: demo data behind the blocker while the organisation has no user
// with a baseline, else real data and the page's tour once for the page's life.
#include "stats/StatsGraphLock.h"

#include "core/tours/TourTriggers.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsGraph.h"
#include "tests/ui/UiFixture.h"

namespace {
// Starts in demo mode; a test that wants real data clears the flag before it opens the page.
struct Store : StatsDataStore {
    bool fake = true;
    bool UseFakeStatsData() const override { return fake; }
};

struct Tours : TourTriggers {
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence s) override { fired.push_back(std::move(s)); }
};

class FetchingGraph : public StatsGraph {
public:
    using StatsGraph::StatsGraph;
    std::vector<bool> fetches;
    bool initialisedFirst = true;
    void FetchData(bool useFake) override
    {
        // One fetch before initialisation leaves the flag false for good, so a proper fetch later
        // can't cover it up.
        initialisedFirst = initialisedFirst && IsInitialised();
        fetches.push_back(useFake);
    }
};

class StatsGraphLockTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        store = std::make_shared<Store>();
        tours = std::make_shared<Tours>();
        StatsDataStorePort::Install(store);
        TourTriggersPort::Install(tours);
        // The page stays hidden through SetUp, so a test can still change store->fake before Open
        // shows it.
        page = Hidden();
        // Bound by reference, so each new graph lands in the array. The lock below copies its
        // pointers from there, which is why the graphs are made first.
        for (auto*& g : graphs) g = Engine::AddComponent<FetchingGraph>(new QWidget(page), StatsGraphView{}, nullptr, nullptr);
        blocker = new QWidget(page);
        notice = new QWidget(page);
        lock = Engine::AddComponent<StatsGraphLock>(
            page, std::vector<QPointer<StatsGraph>>{graphs[0], graphs[1], graphs[2]}, blocker, notice);
    }
    void TearDown() override
    {
        // The installed ports outlive a single test, so they are reset here or the next test would
        // start with this one's store and tours.
        StatsDataStorePort::Reset();
        TourTriggersPort::Reset();
        UiFixture::TearDown();
    }
    void Open()
    {
        page->show();
        Step();
    }
    void Close()
    {
        page->hide();
        Step();
    }

    std::shared_ptr<Store> store;
    std::shared_ptr<Tours> tours;
    QWidget* page = nullptr;
    std::array<FetchingGraph*, 3> graphs{};
    QWidget* blocker = nullptr;
    QWidget* notice = nullptr;
    StatsGraphLock* lock = nullptr;
};

TEST_F(StatsGraphLockTest, DemoDataBehindTheBlockerAndNoTour)
{
    Open();
    EXPECT_FALSE(blocker->isHidden());
    EXPECT_FALSE(notice->isHidden());
    for (FetchingGraph* g : graphs) {
        // Comparing the whole list checks the count too: one fetch, with demo data. A second fetch
        // or a real one fails here.
        EXPECT_EQ(g->fetches, std::vector<bool>{true});
        EXPECT_TRUE(g->initialisedFirst) << "set up before it fetches";
    }
    EXPECT_TRUE(tours->fired.empty());
}

TEST_F(StatsGraphLockTest, RealDataAndTheTourOnceOverTwoOpenings)
{
    store->fake = false;
    Open();
    Close();
    Open();
    EXPECT_TRUE(blocker->isHidden());
    EXPECT_TRUE(notice->isHidden());
    // Both openings fetch again, hence two entries, while the tour below fires once. The extra
    // parentheses keep the macro from splitting the braces at their comma.
    for (FetchingGraph* g : graphs) EXPECT_EQ(g->fetches, (std::vector<bool>{false, false}));
    // Fatal on a mismatch, because the next lines index fired[0].
    ASSERT_EQ(tours->fired.size(), 1u);
    EXPECT_EQ(tours->fired[0].Trigger, SequenceTrigger::LoadPage);
    EXPECT_EQ(tours->fired[0].Parameters->dump(), R"({"name":"stats"})");
}
}
