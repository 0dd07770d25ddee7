// The display-mode toggles as one choice through the stored configuration, and the menu
// entries' tooltips after a second of game time.
#include "dashboards/DashboardStore.h"
#include "dashboards/widgets/EUMenuTooltipHover.h"
#include "dashboards/widgets/EndUserDashBoardManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

namespace {
// Tests two small widgets: the three display toggles against a store kept in memory, and the hover
// tooltip against simulated time. A test of the toggles puts a mode into the store, opens the
// manager and then compares the toggles with the stored text, in both directions. The tooltip
// tests send pointer events by hand and advance the frames between them. The store is installed in
// a shared port, so it has to be in place before the manager is opened and taken out after the
// test.
struct ModeStore : DashboardStore {
    QString mode;
    // Counts the calls, including those that store the same text again, which comparing the mode
    // alone would miss.
    int writes = 0;
    QString RenderingMode() const override { return mode; }
    void SetRenderingMode(QString m) override
    {
        mode = std::move(m);
        ++writes;
    }
};

class DisplayModeTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        DashboardStorePort::Install(store);
    }
    void TearDown() override
    {
        // The port outlives the fixture object, so without this reset the next test would still
        // find this store in it.
        DashboardStorePort::Reset();
        UiFixture::TearDown();
    }
    // The mode is set and the toggles are assigned before the host is shown and a step runs, so
    // the manager finds both when it starts. The field is written directly, which leaves the count
    // of writes alone.
    EndUserDashBoardManager* Open(const QString& mode)
    {
        store->mode = mode;
        auto* host = Hidden();
        using namespace Builder;
        Column{Switch("2D").Bind(t2D), Switch("Anaglyph").Bind(tAnaglyph), Switch("Active 3D").Bind(t3D)}.Fill(host);
        auto* m = Engine::AddComponent<EndUserDashBoardManager>(host);
        m->toggleRender2D = t2D;
        m->toggleRenderAnaglyph = tAnaglyph;
        m->toggleRenderRender3D = t3D;
        host->show();
        Step();
        return m;
    }
    // The order is 2D, Anaglyph, Active 3D, the same as in the expected lists.
    std::vector<bool> States() const { return {t2D->IsOn(), tAnaglyph->IsOn(), t3D->IsOn()}; }
    std::shared_ptr<ModeStore> store = std::make_shared<ModeStore>();
    QPointer<Toggle> t2D, tAnaglyph, t3D;
};

TEST_F(DisplayModeTest, TheStoredModeShowsWhenTheHomeOpens)
{
    struct Case { QString mode; std::vector<bool> states; };
    // A text that matches none of the three modes, the empty one included, leaves all toggles off.
    // Opening must not replace it with a default.
    for (const Case& c : {Case{"Active 3D", {false, false, true}}, Case{"2D", {true, false, false}},
                          Case{"Anaglyph", {false, true, false}}, Case{"VR", {false, false, false}}, Case{"", {false, false, false}}}) {
        // Each Open binds the three pointers to new toggles, so States reads the latest set.
        Open(c.mode);
        EXPECT_EQ(States(), c.states) << c.mode.toStdString();
        EXPECT_EQ(store->mode, c.mode) << "an unknown mode is kept as it was";
    }
}

TEST_F(DisplayModeTest, TurningOneOnStoresItAndTurnsTheOthersOff)
{
    Open("2D");
    tAnaglyph->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(store->mode, "Anaglyph");
    const int writes = store->writes;
    // Turning the chosen toggle off leaves none on, yet the store keeps its last mode. The same
    // rule matters when another one is chosen, since the toggles that go off as a result must not
    // store anything either.
    tAnaglyph->SetIsOn(false);
    EXPECT_EQ(store->mode, "Anaglyph") << "turning a toggle off alone stores nothing";
    EXPECT_EQ(store->writes, writes);
    t3D->SetIsOn(true);
    EXPECT_EQ(store->mode, "Active 3D");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

class MenuTooltipTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        entry = new QWidget(screen);
        tip = new QWidget(screen);
        tip->hide();
        // The mark is not shown here and HoverLock stays unset, so the tooltip works without a
        // lock unless a test sets one.
        lockMark = new QWidget(screen);
        entry->show();
        hover = Engine::AddComponent<EUMenuTooltipHover>(entry);
        hover->Tooltip = tip;
        Step();
    }
    void Wait(double seconds)
    {
        // Frames last 0.01 seconds. Adding 0.5 before the cut to int rounds to the nearest frame,
        // so 0.95 gives 95 even if the product falls slightly short.
        const int frames = int(seconds * 100 + 0.5);
        StepFrames(frames, 0.01);
    }
    QWidget *entry = nullptr, *tip = nullptr, *lockMark = nullptr;
    EUMenuTooltipHover* hover = nullptr;
};

TEST_F(MenuTooltipTest, LeavingBeforeASecondNeverShowsIt)
{
    hover->OnPointerEnter({});
    Wait(0.9);
    EXPECT_TRUE(tip->isHidden());
    hover->OnPointerExit({});
    // The total is 0.9 + 0.5 = 1.4 seconds, so the one-second mark passes after the pointer has
    // left.
    Wait(0.5);
    EXPECT_TRUE(tip->isHidden()) << "the update after the second finds the pointer gone";
}

TEST_F(MenuTooltipTest, ASecondOfRestShowsItAndLeavingHidesItAtOnce)
{
    hover->OnPointerEnter({});
    Wait(0.95);
    EXPECT_TRUE(tip->isHidden());
    // The rest now lasts 0.95 + 0.1 = 1.05 seconds, which places the change between the two
    // checks.
    Wait(0.1);
    EXPECT_FALSE(tip->isHidden());
    hover->OnPointerExit({});
    EXPECT_TRUE(tip->isHidden());
}

TEST_F(MenuTooltipTest, AShownLockKeepsTheTooltipAsItIs)
{
    lockMark->show();
    hover->HoverLock = Engine::AddComponent<TooltipHoverLock>(lockMark);
    hover->OnPointerEnter({});
    Wait(1.1);
    EXPECT_TRUE(tip->isHidden());
    // The tooltip is shown by hand because the lock has kept it from opening; this lets the exit
    // prove that the lock also blocks hiding.
    tip->show();
    hover->OnPointerExit({});
    EXPECT_FALSE(tip->isHidden()) << "nor hides it";
}
}
