/*
 * Exercises the page switchers, the action tab strip, the simple text tabs and the header menus on
 * bare widgets. Page switches go to a fake port, installed globally for each test, which records
 * the tours requested and supplies the answers the selectors ask for. The screen is shown in
 * SetUp, so components are added to a live tree; their lists are filled straight afterwards and a
 * Step lets them start. The strip tests extend the same fixture and read each tab's decorations as
 * a row of flags.
 */
#include "ui/tabs/SimpleTabs.h"
#include "ui/tabs/TabActionManager.h"
#include "ui/tabs/TabPagePort.h"
#include "ui/tabs/TabSelector.h"
#include "ui/tabs/TabSelectorSection.h"
#include "ui/tabs/ToggleHeaderMenus.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Styles.h"
#include "tests/ui/UiFixture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QApplication>
#include <cmath>

namespace {
// Stands in for the page service. Calls are collected in order in fired, and the other fields are
// answers a test can change between switches.
struct FakePages : TabPagePort {
    std::vector<TourParameters> fired;
    float baseline = 0;
    int sessions = 0;
    bool advanced = false;
    void TriggerLoadPage(const TourParameters& parameters) override { fired.push_back(parameters); }
    float InitialBaseline() const override { return baseline; }
    int SessionCount() const override { return sessions; }
    bool IsAdvancedAdmin() const override { return advanced; }
};

class TabsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pages = std::make_shared<FakePages>();
        // Installed before any selector exists. The fixture keeps a shared pointer to the same
        // object, so tests can change its answers and read its record.
        TabPagePortHolder::Install(pages);
        screen->show();
    }
    void TearDown() override
    {
        // The holder is global, so the fake is taken out before the widgets are torn down and
        // cannot reach the next test.
        TabPagePortHolder::Reset();
        UiFixture::TearDown();
    }
    // Builds a selector with one page per name. The page's object name decides which tour a switch
    // requests, so the names are part of the test. The caller has to Step before switching, to let
    // the selector start with its list filled.
    TabSelector* Selector(const QStringList& names)
    {
        auto* host = new QWidget(screen);
        auto* selector = Engine::AddComponent<TabSelector>(host);
        for (const QString& name : names) {
            auto* page = new QWidget(screen);
            page->setObjectName(name);
            selector->TabPages.push_back(page);
        }
        return selector;
    }
    std::shared_ptr<FakePages> pages;
};

// Each tour may be requested once per selector, at the first switch to its page that meets the
// conditions. "Home" requests none, so the record grows only for the other pages.
TEST_F(TabsTest, SwitchingShowsOnePageAndFiresEachTourOnce)
{
    TabSelector* selector = Selector({"Home", "Organization", "Programs", "OpenTraining", "Stats", "IndividualStats"});
    Step();
    EXPECT_TRUE(Engine::ActiveSelf(selector->TabPages[0]));
    EXPECT_FALSE(Engine::ActiveSelf(selector->TabPages[2]));
    selector->SwitchPage(0);  // already shown: nothing
    EXPECT_TRUE(pages->fired.empty());
    selector->SwitchPage(2);
    EXPECT_TRUE(Engine::ActiveSelf(selector->TabPages[2]));
    EXPECT_FALSE(Engine::ActiveSelf(selector->TabPages[0]));
    selector->SwitchPage(0);
    selector->SwitchPage(2);  // back again: not a second time
    // Fatal on purpose, as are the other size checks before an index: reading the entry of a
    // shorter list would be undefined.
    ASSERT_EQ(pages->fired.size(), 1u);
    // The name first: the service reads the body in the order it is written.
    EXPECT_EQ(pages->fired[0], (TourParameters{{"name", "program"}, {"isAdvanced", "False"}}));
    selector->SwitchPage(1);
    EXPECT_EQ(pages->fired.back(), (TourParameters{{"name", "my organization"}}));
    // Gated pages fire only once their condition holds, and can fire later.
    selector->SwitchPage(3);
    selector->SwitchPage(5);
    EXPECT_EQ(pages->fired.size(), 2u);
    // Both answers change together, so the test shows that the two gated pages open up, but not
    // which answer belongs to which page. The earlier refused visits must not have counted as
    // fired.
    pages->baseline = 1.2f;
    pages->sessions = 1;
    selector->SwitchPage(3);  // already shown: nothing
    selector->SwitchPage(0);
    selector->SwitchPage(3);
    selector->SwitchPage(5);
    ASSERT_EQ(pages->fired.size(), 4u);
    EXPECT_EQ(pages->fired[2], (TourParameters{{"name", "open training"}}));
    EXPECT_EQ(pages->fired[3], (TourParameters{{"name", "individual stats"}}));
    // A new selector (a reloaded screen) fires again.
    pages->advanced = true;
    // The memory of fired tours belongs to the selector, not to the port: the record goes from 4
    // to 5 although "program" was requested before. The admin flag is now true, so the parameters
    // say "True".
    TabSelector* again = Selector({"Home", "Programs"});
    Step();
    again->SwitchPage(1);
    ASSERT_EQ(pages->fired.size(), 5u);
    EXPECT_EQ(pages->fired[4], (TourParameters{{"name", "program"}, {"isAdvanced", "True"}}));
}

// Two enumerations share one set of tabs and map differently: Home is tab 2 for the organisation
// and tab 1 for the end user.
TEST_F(TabsTest, DashboardPagesMapToTabs)
{
    TabSelector* selector = Selector({"0", "1", "2", "3", "4", "5"});
    Step();
    struct Row {
        std::function<void()> call;
        int tab;
    };
    // Each row leads to a tab other than the one before it (0, then 4, 0, 5, 2, 5, 1), so a call
    // that did nothing would be noticed.
    const std::vector<Row> rows = {
        {[&] { selector->SwitchPage(OrgDashboardPage::Stats); }, 4},
        {[&] { selector->SwitchPage(OrgDashboardPage::Organization); }, 0},
        {[&] { selector->SwitchPage(OrgDashboardPage::Questionnaire); }, 5},
        {[&] { selector->SwitchPage(OrgDashboardPage::Home); }, 2},
        {[&] { selector->SwitchPage(EnduserDashboardPage::IndividualStats); }, 5},
        {[&] { selector->SwitchPage(EnduserDashboardPage::Home); }, 1},
    };
    for (const Row& row : rows) {
        row.call();
        EXPECT_EQ(selector->CurrentTab, row.tab);
    }
}

TEST_F(TabsTest, DecorationPrecedenceHighlightThenHoverThenOutline)
{
    TabSelector* selector = Selector({"a", "b", "c"});
    auto* decorations = new QWidget(screen);
    auto* highlight = Engine::AddComponent<HighlightGraphics>(new QWidget(decorations));
    auto* styling = Engine::AddComponent<HoverStyling>(new QWidget(decorations));
    auto* styling2 = Engine::AddComponent<HoverStyling>(new QWidget(decorations));
    auto* outline = Engine::AddComponent<CustomOutline>(new QWidget(decorations));
    auto* outline2 = Engine::AddComponent<CustomOutline>(new QWidget(decorations));
    // The three lists differ in length and content so that each tab falls to another kind: tab 0
    // has all three, tab 1 has an empty highlight, and tab 2 is past the end of the first two
    // lists.
    selector->TabSelectorsHighlights = {highlight, nullptr};  // tab 1's entry is empty
    selector->TabSelectorHoverStyling = {styling2, styling};
    // The same outline stands at entries 1 and 2. On tab 1 it must stay plain because the hover
    // styling wins, and on tab 2 it must be coloured even though its entry 1 is then not selected.
    selector->Outlines = {outline2, outline, outline};
    selector->OutlineSelectedColor = QColor(1, 2, 3);
    Step();
    EXPECT_TRUE(highlight->IsHighlighted());  // tab 0: its highlight only
    EXPECT_FALSE(styling2->IsForced());
    EXPECT_FALSE(outline2->IsColorOverriden());
    selector->SwitchPage(1);
    EXPECT_FALSE(highlight->IsHighlighted());
    EXPECT_TRUE(styling->IsForced());  // empty highlight: the hover styling, never the outline
    EXPECT_FALSE(outline->IsColorOverriden());
    selector->SwitchPage(2);
    EXPECT_FALSE(styling->IsForced());
    EXPECT_TRUE(outline->IsColorOverriden());  // only the outline list reaches tab 2
    EXPECT_EQ(outline->Color(), QColor(1, 2, 3));
}

// The section receives only the pages. It reaches the header parts through their object names and
// their order under the strip.
TEST_F(TabsTest, PanelHeadersTakeTheirColours)
{
    auto* strip = new QWidget(screen);
    std::vector<Image*> headers;
    std::vector<Label*> labels;
    std::vector<QWidget*> shadows;
    for (int i = 0; i < 3; ++i) {
        auto* header = new Image(strip);
        auto* shadow = new QWidget(header);
        shadow->setObjectName("Shadow");
        auto* graphics = new QWidget(header);
        graphics->setObjectName("Graphics");
        auto* label = new Label("Tab", graphics);
        label->setObjectName("Label");
        headers.push_back(header);
        labels.push_back(label);
        shadows.push_back(shadow);
    }
    auto* selector = Engine::AddComponent<TabSelectorSection>(strip);
    for (int i = 0; i < 3; ++i) selector->TabPages.push_back(new QWidget(screen));
    // Starts on the middle tab, so there is an unselected header on either side to compare with.
    selector->CurrentTab = 1;
    Step();
    EXPECT_EQ(headers[1]->Color(), selector->SelectedPanelColor);
    EXPECT_EQ(labels[1]->Color(), selector->SelectedLabelColor);
    // The shadow marks the headers that are not selected, so the selected one loses it.
    EXPECT_FALSE(Engine::ActiveSelf(shadows[1]));
    EXPECT_EQ(headers[0]->Color(), selector->HiddenPanelColor);
    EXPECT_EQ(labels[2]->Color(), selector->HiddenLabelColor);
    EXPECT_TRUE(Engine::ActiveSelf(shadows[2]));
    EXPECT_TRUE(Engine::ActiveSelf(selector->TabPages[1]));
    EXPECT_FALSE(Engine::ActiveSelf(selector->TabPages[0]));
    headers[2]->SetCornerRadius(9);
    selector->DisableTab(2);
    EXPECT_FALSE(Engine::ActiveSelf(headers[2]));
}

class ActionTabsTest : public TabsTest {
protected:
    // One tab with its decorations, kept apart from the item so that tests can read them directly.
    struct Tab {
        TabActionItem* item;
        QWidget *separator, *top, *bottom, *left, *right;
    };
    // Builds a strip and steps once, after which the first tab is selected. Each call points the
    // fixture's manager at the new strip, so a test with two strips controls only the later one.
    std::vector<Tab> Strip(int count)
    {
        auto* strip = new QWidget(screen);
        std::vector<Tab> tabs;
        auto* manager = Engine::AddComponent<TabActionManager>(strip);
        for (int i = 0; i < count; ++i) {
            auto* w = new QWidget(strip);
            auto* item = Engine::AddComponent<TabActionItem>(w);
            item->_button = new Button("Tab", w);
            item->_text = new Label("Tab", w);
            // The five widgets are filled in the order of the struct's members: separator, top,
            // bottom, left, right.
            Tab t{item, new QWidget(w), new QWidget(w), new QWidget(w), new QWidget(w), new QWidget(w)};
            item->_separator = t.separator;
            item->_shadowTop = t.top;
            item->_shadowBottom = t.bottom;
            item->_shadowLeft = t.left;
            item->_shadowRight = t.right;
            manager->Tabs.push_back(item);
            tabs.push_back(t);
        }
        this->manager = manager;
        Step();
        return tabs;
    }
    // Gives the flags in the same order as the struct, so an expected row can be compared as a
    // whole.
    static std::vector<bool> Shown(const Tab& t)
    {
        return {Engine::ActiveSelf(t.separator), Engine::ActiveSelf(t.top), Engine::ActiveSelf(t.bottom),
                Engine::ActiveSelf(t.left), Engine::ActiveSelf(t.right)};
    }
    TabActionManager* manager = nullptr;
};

TEST_F(ActionTabsTest, FirstTabStartsSelectedAndEventsRunInOrder)
{
    std::vector<Tab> tabs = Strip(3);
    EXPECT_EQ(manager->GetSelectedIndex(), 0);
    std::vector<QString> events;
    // The handlers are attached after the strip has started, so the selection of the first tab is
    // not among the events.
    manager->OnSelectEvent = [&] { events.push_back("manager"); };
    tabs[2].item->OnSelectEvent = [&] { events.push_back("select 2"); };
    tabs[0].item->OnDeselectEvent = [&] { events.push_back("deselect 0"); };
    tabs[2].item->_button->Press();
    // The old tab is told before the new one, with the manager's own handler between them.
    EXPECT_EQ(events, (std::vector<QString>{"deselect 0", "manager", "select 2"}));
    EXPECT_EQ(manager->GetSelectedIndex(), 2);
    EXPECT_TRUE(manager->IsTabUnselected(0));
    EXPECT_FALSE(manager->IsTabUnselected(2));
    // An index past the end gives false too, so false does not by itself mean that the tab is
    // selected.
    EXPECT_FALSE(manager->IsTabUnselected(3));
    manager->SetSelectedIndex(3);  // past the end: nothing
    EXPECT_EQ(manager->GetSelectedIndex(), 2);
    EXPECT_EQ(tabs[2].item->_text->Color(), manager->TextColorSelect);
    EXPECT_EQ(tabs[0].item->_text->Color(), manager->TextColorDeselect);
}

// The selected tab shows nothing. For the others, the left shadow shows on the first tab or just
// after the selected one, and the right shadow on the last tab or just before it. The separator
// shows only where the right shadow does not. With tab 2 of 4 selected, tab 0 has a separator and
// no right shadow, and tab 1 has the reverse.
TEST_F(ActionTabsTest, ShadowsAndSeparatorsFollowTheNeighbours)
{
    using V = std::vector<bool>;  // separator, top, bottom, left, right
    std::vector<Tab> three = Strip(3);
    manager->SetSelectedIndex(1);
    EXPECT_EQ(Shown(three[0]), (V{false, true, true, true, true}));
    EXPECT_EQ(Shown(three[1]), (V{false, false, false, false, false}));
    EXPECT_EQ(Shown(three[2]), (V{false, true, true, true, true}));
    manager->SetSelectedIndex(0);
    EXPECT_EQ(Shown(three[1]), (V{true, true, true, true, false}));  // left shadow beside the selected tab
    // With four tabs there is one, tab 1, that is neither at an edge nor after the selected tab,
    // so its left shadow can be seen to go.
    std::vector<Tab> four = Strip(4);
    manager->SetSelectedIndex(2);
    EXPECT_EQ(Shown(four[0]), (V{true, true, true, true, false}));
    EXPECT_EQ(Shown(four[1]), (V{false, true, true, false, true}));
    EXPECT_EQ(Shown(four[2]), (V{false, false, false, false, false}));
    EXPECT_EQ(Shown(four[3]), (V{false, true, true, true, true}));
}

TEST_F(ActionTabsTest, CaptionStaysReadableInEveryButtonState)
{
    // A ghost button's hover and focus colours are light and translucent: a tab's light caption
    // on them vanished while the tab was focused or under the pointer.
    std::vector<Tab> tabs = Strip(2);
    for (const Tab& t : tabs) t.item->_button->SetStyle(ButtonStyles::Ghost());
    manager->ButtonColorSelect = Palette::Accent();
    manager->TextColorSelect = Palette::TextOnAccent();
    manager->ButtonColorDeselect = Palette::SurfaceAlt();
    manager->TextColorDeselect = Palette::Text();
    // The strip starts on tab 0, so going to 1 and back makes both tabs take up the colours and
    // the style set just before.
    manager->SetSelectedIndex(1);
    manager->SetSelectedIndex(0);
    // The difference in lightness, from 0 for equal to 1 for black on white.
    const auto contrast = [](const QColor& a, const QColor& b) {
        return std::abs(a.lightnessF() - b.lightnessF());
    };
    for (const Tab& t : tabs) {
        const ColorBlock& c = t.item->_button->Colors();
        const QColor text = t.item->_text->Color();
        for (const QColor& state : {c.normal, c.highlighted, c.pressed, c.selected}) {
            // The contrast ignores alpha, so it only means something if the state colour is
            // opaque. With a translucent one, the background behind it would decide what is seen.
            EXPECT_EQ(state.alpha(), 255) << state.name(QColor::HexArgb).toStdString();
            EXPECT_GT(contrast(state, text), 0.35) << state.name().toStdString() << " under " << text.name().toStdString();
        }
    }
}

// With no tabs, -1 stands for no selection, and index 0 is out of range like any other, so
// selecting it changes nothing.
TEST_F(ActionTabsTest, EmptyStripHasNoSelection)
{
    auto* manager = Engine::AddComponent<TabActionManager>(new QWidget(screen));
    Step();
    EXPECT_EQ(manager->GetSelectedIndex(), -1);
    manager->SetSelectedIndex(0);
    EXPECT_EQ(manager->GetSelectedIndex(), -1);
}

TEST_F(TabsTest, SimpleTabsReuseTheirTabsAndKeepTheChoice)
{
    auto* strip = new QWidget(screen);
    // The layout attaches itself to the strip, which then owns it.
    new QHBoxLayout(strip);
    auto* tabs = Engine::AddComponent<SimpleTabs>(strip);
    int made = 0;
    // Counts its calls, to tell tabs that are reused from tabs newly made.
    tabs->Template = [&](QWidget* parent) {
        ++made;
        auto* tab = new Button(QString(), parent);
        new Label(QString(), tab);
        (new QWidget(tab))->setObjectName("BackgroundUnselected");
        return static_cast<QWidget*>(tab);
    };
    std::vector<QString> clicked;
    auto callback = [&](const SimpleTabs::Item& item) { clicked.push_back(item.Instance); };
    tabs->SetTabs({{"w", "Week"}, {"m", "Month"}, {"y", "Year"}}, callback);
    EXPECT_EQ(clicked, std::vector<QString>{"w"});  // the first tab at the first fill
    qobject_cast<Button*>(tabs->Tab(2))->Press();
    EXPECT_EQ(clicked.back(), "y");
    EXPECT_EQ(tabs->Tab(2)->findChild<Label*>()->Color(), tabs->TextColorSelected);
    EXPECT_EQ(tabs->Tab(0)->findChild<Label*>()->Color(), tabs->TextColorUnselected);
    EXPECT_TRUE(Engine::ActiveSelf(tabs->Tab(0)->findChild<QWidget*>("BackgroundUnselected")));
    qobject_cast<Button*>(tabs->Tab(2))->Press();  // again: the callback again
    EXPECT_EQ(clicked.size(), 3u);
    // The choice was the third tab, which this shorter list hides. Even so, no other tab is
    // selected and the callback stays quiet.
    tabs->SetTabs({{"d", "Day"}, {"w", "Week"}}, callback);
    EXPECT_EQ(clicked.size(), 3u);  // the choice is kept, nothing reselected
    EXPECT_FALSE(Engine::ActiveSelf(tabs->Tab(2)));
    tabs->SetTabs({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, callback);
    // Three tabs existed, one of them hidden, so four items need just one new tab. Rebuilding on
    // every call would have made 3 + 2 + 4 = 9.
    EXPECT_EQ(made, 4);
    // Space on a focused tab clicks it.
    auto* button = qobject_cast<Button*>(tabs->Tab(1));
    button->Select();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(button, &space);
    EXPECT_EQ(clicked.back(), "b");
}

TEST_F(TabsTest, HeaderMenusKeepOneOpen)
{
    auto* host = new QWidget(screen);
    auto* menus = Engine::AddComponent<ToggleHeaderMenus>(host);
    for (int i = 0; i < 3; ++i) menus->_toggles.push_back(new Toggle("Menu", host));
    menus->_blocker = new QWidget(host);
    // Off at the start, so that finding it active later can only be the work of a toggle.
    Engine::SetActive(menus->_blocker, false);
    Step();
    menus->_toggles[0]->SetIsOn(true);
    EXPECT_TRUE(Engine::ActiveSelf(menus->_blocker));
    // Turning on a second menu has to close the first, which the test never turns off itself.
    menus->_toggles[2]->SetIsOn(true);
    EXPECT_FALSE(menus->_toggles[0]->IsOn());
    EXPECT_TRUE(menus->_toggles[2]->IsOn());
    // Hidden by hand while a menu is still open. If switching a toggle off also showed the
    // blocker, it would now come back and fail the last check.
    Engine::SetActive(menus->_blocker, false);
    menus->_toggles[2]->SetIsOn(false);  // turning off does nothing more
    EXPECT_FALSE(Engine::ActiveSelf(menus->_blocker));
}
}
