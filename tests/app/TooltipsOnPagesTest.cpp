// Tooltips in the program's own window, as the program wires it (its window hosting the scenes,
// no tooltip view built by any screen), reached through pointer events at the window as the
// platform delivers them, so that Qt itself picks the widget entered: the statistics page's
// cut graph-card titles and the members table's activity cells.
#include "app/AppMembersPage.h"
#include "app/AppStatisticsPage.h"
#include "app/MainWindow.h"
#include "stats/DataManagerStatsStore.h"
#include "stats/StatsGraph.h"
#include "tests/app/OrgDashboardFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempSettings.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "ui/tooltips/TooltipHover.h"
#include "ui/tooltips/TooltipHoverLabel.h"

#include "engine/input/Input.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {
class TooltipsOnPagesTest : public OrgDashboardFixture {
protected:
    void SetUp() override
    {
        OrgDashboardFixture::SetUp();
        Input::Install();
        Input::ResetForTests();
        TooltipHover::ResetForTests();
        StatsDataStorePort::Install(std::make_shared<DataManagerStatsStore>());
        window = std::make_unique<MainWindow>();  // hosts the scenes, as the program starts
    }
    void TearDown() override
    {
        window.reset();
        StatsDataStorePort::Reset();
        Input::ResetForTests();
        OrgDashboardFixture::TearDown();
    }
    void InstallPages() override
    {
        InstallMembersPage();
        InstallStatisticsPage();
    }

    // The pointer moves over the window to the centre of `target` (entering the window first).
    void MoveTo(QWidget* target) { MoveTo(target->mapTo(window.get(), target->rect().center())); }
    void MoveTo(QPoint to)
    {
        const QPointF at(to), global(window->mapToGlobal(to));
        QWindow* handle = window->windowHandle();
        if (!_entered) {
            QEnterEvent enter(at, at, global);
            QCoreApplication::sendEvent(handle, &enter);
            _entered = true;
        }
        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
    }
    void ClickAt(QPoint at)
    {
        const QPointF local(at), global(window->mapToGlobal(at));
        QWindow* handle = window->windowHandle();
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        Step();
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
    }
    static bool Shown()
    {
        TooltipHover* view = TooltipHover::Current();
        return view && view->Host() && Engine::ActiveSelf(view->Host()) && view->_canvasGroup->Alpha() == 1;
    }
    // Where the box is drawn in the window, and where `w` is.
    QRect InWindow(const QWidget* w) const { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); }
    static bool OnScreen(const QWidget* w) { return w && w->isVisible() && !w->visibleRegion().isEmpty(); }
    // The box's arrow points at the trigger from above: its tip the default offset (2) over the
    // trigger's centre.
    void ExpectAbove(TooltipHover* view, const QWidget* trigger) const
    {
        const QRect box = InWindow(view->_popup), at = InWindow(trigger);
        EXPECT_EQ(view->ShownSide(), TooltipHover::Anchor::Top);
        EXPECT_NEAR(box.center().x(), at.center().x(), 1) << "centred on it";
        EXPECT_NEAR(box.bottom() + 1, at.center().y() - 2, 1) << "the arrow's tip just over its centre";
    }

    TempSettings sandbox{"tooltips-on-pages"};
    std::unique_ptr<MainWindow> window;
    bool _entered = false;
};

TEST_F(TooltipsOnPagesTest, ACutGraphTitleShowsWholeAboveItUnderThePointer)
{
    OpenDashboard("usr-2001", "ORG_SUADMIN");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(CurrentScene().View()->window(), window.get());
    ASSERT_TRUE(Pump([&] { return !dashboard->UseFakeStatsData(); })) << "the real graphs, not the sample behind its notice";
    dashboard->OpenPage(OrgDashboardPage::Stats);
    // Once every graph lists its users, the cards have their final widths.
    ASSERT_TRUE(Pump([&] {
        const std::vector<StatsGraph*> graphs = SceneManager::Get().FindAll<StatsGraph>();
        return graphs.size() == 3 &&
               std::all_of(graphs.begin(), graphs.end(), [](StatsGraph* g) { return !g->toggledUsers.empty(); });
    }));
    StepFrames(3);
    Label* title = nullptr;
    for (TooltipHoverLabel* t : SceneManager::Get().FindAll<TooltipHoverLabel>())
        if (!title && t->_textUI && t->_textUI->IsTruncated() && OnScreen(t->_textUI)) title = t->_textUI;
    ASSERT_NE(title, nullptr) << "a graph card whose title is cut";
    EXPECT_EQ(TooltipHover::Current(), nullptr) << "nothing of the tooltip is built before a hover";

    MoveTo(title);
    ASSERT_TRUE(StepUntil(Shown, 30));
    TooltipHover* view = TooltipHover::Current();
    EXPECT_EQ(view->_text->Text(), title->Text());
    EXPECT_TRUE(OnScreen(view->_popup));
    ExpectAbove(view, title);
    const QPoint centre = InWindow(title).center();
    EXPECT_EQ(window->childAt(centre), title) << "the box does not take the pointer from the title";

    // Leaving keeps it; the next press anywhere takes it away.
    const QPoint corner(5, window->height() - 5);
    ASSERT_NE(window->childAt(corner), title);
    MoveTo(corner);
    StepFrames(3);
    EXPECT_TRUE(Shown());
    ClickAt(corner);
    StepFrames(2);
    EXPECT_FALSE(Engine::ActiveSelf(view->Host()));
}

TEST_F(TooltipsOnPagesTest, AnActivityCellTellsItsDateAndTheNextCellTakesOver)
{
    DemoOrganization::Install(service, std::make_shared<DemoOrganization>(25, "2025-03-10"));
    OpenDashboard("usr-2001", "ORG_SUADMIN");
    ASSERT_FALSE(HasFatalFailure());
    dashboard->OpenPage(OrgDashboardPage::Organization);
    std::vector<TooltipHoverItem*> cells;
    ASSERT_TRUE(Pump([&] {
        cells.clear();
        for (TooltipHoverItem* t : SceneManager::Get().FindAll<TooltipHoverItem>())
            if (!qobject_cast<TooltipHoverLabel*>(t) && t->IsHoverable && !t->Text.trimmed().isEmpty() &&
                qobject_cast<Label*>(t->Widget()) && OnScreen(t->Widget()))
                cells.push_back(t);
        return cells.size() >= 2;
    })) << "activity cells with their dates";

    MoveTo(cells[0]->Widget());
    ASSERT_TRUE(StepUntil(Shown, 30));
    TooltipHover* view = TooltipHover::Current();
    EXPECT_EQ(view->_text->Text(), cells[0]->Text);
    ExpectAbove(view, cells[0]->Widget());

    MoveTo(cells[1]->Widget());
    ASSERT_TRUE(StepUntil([&] { return view->ShowCount() == 2; }, 30));
    EXPECT_EQ(TooltipHover::Current(), view) << "the scene's one view";
    EXPECT_EQ(view->_text->Text(), cells[1]->Text);
    ExpectAbove(view, cells[1]->Widget());
}
}
