// The tab widgets over a sample dashboard, saved as build/screenshots/tabs.png for a person to
// look at.
#include "ui/tabs/SimpleTabs.h"
#include "ui/tabs/TabActionManager.h"
#include "ui/tabs/TabSelectorSection.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Styles.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/theme/PickerColors.h"

#include <QHBoxLayout>

namespace {
// Makes a rounded panel at a fixed place. The parent owns it, so callers use the pointer but do
// not delete it.
Image* Dark(QWidget* parent, QRect geometry, QColor color = PickerColors::DarkSurface(), int radius = 12)
{
    auto* panel = new Image(parent);
    panel->SetColor(color);
    panel->SetCornerRadius(radius);
    panel->setGeometry(geometry);
    return panel;
}

class TabsScreenshot : public ScreenshotFixture {};

TEST_F(TabsScreenshot, Tabs)
{
    // The rightmost panel ends at 840 + 400 = 1240, which leaves a margin of 40 in a width of
    // 1280, the same as on the left.
    Resize(1280, 800);
    Image* page = Page();
    Label::Create("Dashboard tabs", page, 24, Palette::Text(), true)->setGeometry(40, 28, 600, 36);

    // Panel headers that switch whole pages.
    Image* board = Dark(page, QRect(40, 84, 760, 330));
    auto* headers = new QWidget(board);
    headers->setGeometry(0, 0, 760, 52);
    auto* headerRow = new QHBoxLayout(headers);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    // The section gets no references to the headers. It works on the children of its own widget,
    // so header i has to be the i-th child and match entry i of TabPages.
    auto* selector = Engine::AddComponent<TabSelectorSection>(headers);
    const QStringList names = {"Home", "Organization", "Programs", "Statistics"};
    for (int i = 0; i < names.size(); ++i) {
        auto* header = new Image(headers);
        headerRow->addWidget(header);
        auto* shadow = new Image(header);
        // The object names "Shadow", "Graphics" and "Label" are how the section's parts are told
        // apart. Renaming one, or moving the label out of its graphics widget, would break the
        // link.
        shadow->setObjectName("Shadow");
        shadow->SetColor(PickerColors::DarkLine());
        // Four headers share 760 pixels, so each is 190 wide. The line takes the bottom 2 of the
        // 52 pixels of height.
        shadow->setGeometry(0, 50, 190, 2);
        auto* graphics = new QWidget(header);
        graphics->setObjectName("Graphics");
        graphics->setGeometry(0, 0, 190, 52);
        Label* label = Label::Create(names[i].toUpper(), graphics, 13, Palette::TextOnAccent(), true);
        label->setObjectName("Label");
        label->setGeometry(24, 0, 160, 52);
        auto* content = new QWidget(board);
        content->setObjectName(names[i]);
        // All pages lie at the same place on the board, so a page that was not hidden would show
        // through in the picture.
        content->setGeometry(24, 72, 712, 240);
        Label::Create(names[i] + " page", content, 20, PickerColors::TabLabelSelected(), true)
            ->setGeometry(0, 0, 400, 30);
        Label::Create("Only the page of the selected header shows.", content, 14, PickerColors::TabLabelHidden())
            ->setGeometry(0, 40, 600, 24);
        selector->TabPages.push_back(content);
    }
    // Set before the screen is shown, so the section starts on "Programs" without a switch.
    selector->CurrentTab = 2;

    // A strip of action tabs with shadows and separators.
    Image* strip = Dark(page, QRect(40, 440, 760, 120), PickerColors::DarkSurfaceRaised());
    auto* stripRow = new QHBoxLayout(strip);
    // The margins leave 720 by 52 pixels of the strip, which gives each of the four tabs 180 by
    // 52, the size its parts are laid out for.
    stripRow->setContentsMargins(20, 34, 20, 34);
    stripRow->setSpacing(0);
    auto* manager = Engine::AddComponent<TabActionManager>(strip);
    const QStringList periods = {"Week", "Month", "Year", "All time"};
    for (int i = 0; i < periods.size(); ++i) {
        auto* tab = new QWidget(strip);
        tab->setFixedHeight(52);
        stripRow->addWidget(tab);
        // Qt draws later siblings on top, so the order of creation matters: background first, then
        // the button, the caption, the edges and the separator.
        auto* background = new Image(tab);
        background->setGeometry(0, 0, 180, 52);
        auto* button = new Button(QString(), tab);
        button->SetStyle(ButtonStyles::Ghost());
        button->setGeometry(0, 0, 180, 52);
        // The button itself is a ghost, and the image beneath it is named as its target graphic.
        button->SetTargetGraphic(background);
        auto* item = Engine::AddComponent<TabActionItem>(tab);
        item->_button = button;
        item->_text = Label::Create(periods[i].toUpper(), tab, 13, Palette::TextOnAccent(), true);
        item->_text->setGeometry(0, 0, 180, 52);
        item->_text->SetAlignment(Qt::AlignCenter);
        // Captures the tab by reference, which is fine because it is called only within the same
        // pass of the loop.
        auto edge = [&](QRect r) {
            auto* e = new Image(tab);
            e->SetColor(PickerColors::DarkSurface());
            e->setGeometry(r);
            return e;
        };
        item->_shadowTop = edge(QRect(0, 0, 180, 3));
        // The edges are 3 pixels thick, so the bottom one starts at 52 - 3 = 49 and the right one
        // at 180 - 3 = 177.
        item->_shadowBottom = edge(QRect(0, 49, 180, 3));
        item->_shadowLeft = edge(QRect(0, 0, 3, 52));
        item->_shadowRight = edge(QRect(177, 0, 3, 52));
        auto* separator = new Image(tab);
        separator->SetColor(PickerColors::DarkLine());
        // Ends exactly at the tab's right side (178 + 2 = 180) and is centred in its height, with
        // 14 pixels above and below.
        separator->setGeometry(178, 14, 2, 24);
        item->_separator = separator;
        manager->Tabs.push_back(item);
    }

    // Text tabs built from items.
    Image* simple = Dark(page, QRect(840, 84, 400, 120), PickerColors::DarkSurfaceRaised());
    Label::Create("LEADERBOARD", simple, 12, PickerColors::TabLabelHidden(), true)->setGeometry(20, 14, 300, 20);
    auto* simpleStrip = new QWidget(simple);
    simpleStrip->setGeometry(20, 48, 360, 44);
    auto* simpleRow = new QHBoxLayout(simpleStrip);
    simpleRow->setContentsMargins(0, 0, 0, 0);
    simpleRow->setSpacing(6);
    auto* tabs = Engine::AddComponent<SimpleTabs>(simpleStrip);
    // Called whenever a further tab is needed. The result must be a Button with a Label inside,
    // and the unselected background is found by its object name. Four tabs of 84 with three gaps
    // of 6 take 354 of the 360 pixels.
    tabs->Template = [](QWidget* parent) {
        auto* tab = new Button(QString(), parent);
        tab->SetStyle(ButtonStyles::Ghost());
        tab->setFixedSize(84, 40);
        auto* unselected = new Image(tab);
        unselected->setObjectName("BackgroundUnselected");
        unselected->SetColor(PickerColors::DarkSurface());
        unselected->SetCornerRadius(8);
        unselected->setGeometry(0, 0, 84, 40);
        Label* label = Label::Create(QString(), tab, 13, PickerColors::SimpleTabUnselected(), true);
        label->setGeometry(0, 0, 84, 40);
        label->SetAlignment(Qt::AlignCenter);
        return static_cast<QWidget*>(tab);
    };
    // Each item pairs an identifier with the text to show. The callback is empty because only the
    // look matters here.
    tabs->SetTabs({{"day", "Day"}, {"week", "Week"}, {"month", "Month"}, {"all", "All"}},
                  [](const SimpleTabs::Item&) {});
    screen->show();
    Step();
    // Comes after the Step because the manager selects its first tab when it starts.
    manager->SetSelectedIndex(1);
    // Pressing goes through the button's click path, as a user would. The cast works because the
    // template above returns a Button.
    qobject_cast<Button*>(tabs->Tab(2))->Press();
    const QImage shot = Save("tabs");
    EXPECT_FALSE(shot.isNull());
    // Confirms that the picture shows the intended state: the choice made by code has stuck, and
    // the page set through CurrentTab is the active one.
    EXPECT_EQ(manager->GetSelectedIndex(), 1);
    EXPECT_TRUE(Engine::ActiveSelf(selector->TabPages[2]));
}
}
