// The calendars and the period dropdowns over sample screens, saved as
// build/screenshots/calendars.png and periods.png for a person to look at.
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarDateItem.h"
#include "ui/calendars/CalendarPopup.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarV2.h"
#include "ui/calendars/DropdownCalendarManager.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Styles.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/theme/PickerColors.h"

#include <QLocale>

namespace {
// Answers with a constant time, so the saved pictures do not change with the day they are made.
// The session list is null until SetUp fills it.
struct FixedNow : CalendarSources {
    std::shared_ptr<const SessionRunDates> sessions;
    QDateTime Now() const override { return QDateTime(QDate(2025, 3, 12), QTime(10, 30)); }
    std::shared_ptr<const SessionRunDates> Sessions() const override { return sessions; }
};

// Makes a rounded card at a fixed place. Only a card in the default surface colour gets a border,
// so the dark card is drawn without one.
Image* Surface(QWidget* parent, QRect geometry, QColor color = Palette::Surface())
{
    auto* card = new Image(parent);
    card->SetColor(color);
    card->SetCornerRadius(12);
    if (color == Palette::Surface()) card->SetBorder(Palette::Border(), 1);
    card->setGeometry(geometry);
    return card;
}

Label* Text(const QString& text, QWidget* parent, QRect geometry, int px, QColor color, bool bold = false)
{
    Label* l = Label::Create(text, parent, px, color, bold);
    l->setGeometry(geometry);
    return l;
}

// Each letter is centred in a box one step wide, so the row lines up with a grid only when both
// use the same step and left edge. With step 36 the fourth letter starts 108 pixels from at.
void WeekdayRow(QWidget* parent, QPoint at, int step, QColor color)
{
    const QStringList days = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        Label* l = Text(days[i], parent, QRect(at + QPoint(step * i, 0), QSize(step, 20)), 11, color, true);
        l->SetAlignment(Qt::AlignCenter);
    }
}

// A range picker's month grid inside parent, its cells 36 x 30.
CalendarController* Grid(QWidget* parent, CalendarRange* range, int id, QPoint at, const QString& title)
{
    // The parts stack downwards from at: title at 0, month name at 22, weekday letters at 52 and
    // cells from 76. The width of 252 is seven cells of 36.
    Text(title, parent, QRect(at, QSize(252, 20)), 12, Palette::TextMuted(), true);
    // The component is added first and configured afterwards, so the fields below must be set
    // before it builds its cells.
    auto* controller = Engine::AddComponent<CalendarController>(parent);
    // 0 stands for the "from" grid and 1 for the "to" grid.
    controller->CalendarID = id;
    controller->Range = range;
    controller->YearNumText =
        Text(QString(), parent, QRect(at + QPoint(0, 22), QSize(252, 24)), 15, Palette::Text(), true);
    WeekdayRow(parent, at + QPoint(0, 52), 36, Palette::TextMuted());
    // Cells become children of the card itself, which is why the first position is given in the
    // card's coordinates.
    controller->CellsParent = parent;
    controller->FirstCellPosition = at + QPoint(0, 76);
    controller->CellStep = QSize(36, 30);
    controller->LimitAtSessionDates = true;
    // Makes one day cell. At 34 x 28 inside a step of 36 x 30 it leaves a gap of 2 pixels each
    // way. The label is created after the button and so lies above it, and the cast gives the
    // lambda the plain QWidget* result.
    controller->Item = [](QWidget* p) {
        auto* cell = new Image(p);
        cell->SetCornerRadius(6);
        cell->resize(34, 28);
        auto* button = new Button(QString(), cell);
        button->SetStyle(ButtonStyles::Ghost());
        button->setGeometry(0, 0, 34, 28);
        Label* day = Label::Create(QString(), cell, 13, Palette::Text());
        day->setGeometry(0, 0, 34, 28);
        day->SetAlignment(Qt::AlignCenter);
        return static_cast<QWidget*>(cell);
    };
    return controller;
}

class CalendarScreenshots : public ScreenshotFixture {
protected:
    void SetUp() override
    {
        ScreenshotFixture::SetUp();
        // A default-constructed QLocale is a copy of the current default, so it must be taken
        // before the next line replaces it.
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        now = std::make_shared<FixedNow>();
        // The dates are chosen for the greyed options in the period test: the latest, 24 February,
        // is 16 days before the fixed today, so it falls outside the last 14 days but inside the
        // last 30.
        now->sessions = std::make_shared<const SessionRunDates>(std::vector<QDateTime>{
            QDateTime(QDate(2025, 2, 3), QTime(9, 0)), QDateTime(QDate(2025, 2, 19), QTime(18, 0)),
            QDateTime(QDate(2025, 2, 24), QTime(7, 0))});
        // Installed before a test creates its calendars, so they read the fixed date from the
        // start.
        CalendarSourcesPort::Install(now);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so neither the sources nor the locale reach later tests.
        CalendarSourcesPort::Reset();
        QLocale::setDefault(saved);
        ScreenshotFixture::TearDown();
    }
    // The range picker card: two grids and the two fields.
    CalendarRange* RangeCard(QWidget* parent, QRect geometry)
    {
        // The range component is added to the card, so the card is its host. The period test
        // relies on this to get the picker widget back from the range.
        Image* card = Surface(parent, geometry);
        auto* range = Engine::AddComponent<CalendarRange>(card);
        range->SelectedColor = Palette::AccentSoft();
        range->UnselectedColor = Palette::Surface();
        Text("Custom period", card, QRect(24, 18, 300, 24), 16, Palette::Text(), true);
        range->InputFrom = new InputField(card);
        range->InputFrom->setGeometry(24, 54, 160, 36);
        range->InputTo = new InputField(card);
        range->InputTo->setGeometry(304, 54, 160, 36);
        // The grids are 252 wide, so the first ends at 276, the second starts at 304 under its
        // field and ends at 556, which leaves the same 24 pixel margin on both sides of a 580 wide
        // card.
        Grid(card, range, 0, QPoint(24, 106), "FROM");
        Grid(card, range, 1, QPoint(304, 106), "TO");
        auto* apply = new Button("APPLY", card);
        apply->SetStyle(ButtonStyles::Primary());
        // Placed from the lower right corner: on a 580 x 440 card the button starts at 436, 384
        // and keeps 24 pixels free on the right and 20 below.
        apply->setGeometry(geometry.width() - 144, geometry.height() - 56, 120, 36);
        apply->onClick.AddListener([range] { range->UpdateDates(); });
        // Comes last, when both fields and both grids exist to show the dates.
        range->SetDates(QDate(2025, 2, 19), QDate(2025, 3, 4));
        return range;
    }
    std::shared_ptr<FixedNow> now;
    QLocale saved;
};

TEST_F(CalendarScreenshots, Calendars)
{
    Resize(1280, 800);
    Image* page = Page();
    Text("Calendars", page, QRect(40, 28, 600, 36), 24, Palette::Text(), true);

    // The single-date picker of a questionnaire date question, on its dark card.
    Image* dark = Surface(page, QRect(40, 84, 320, 330), PickerColors::DarkSurface());
    auto* popup = Engine::AddComponent<CalendarPopup>(dark);
    // The label and the day buttons have to be in place before Init, which fills them.
    popup->_monthYearUI = Text(QString(), dark, QRect(20, 16, 200, 28), 16, Palette::TextOnAccent(), true);
    auto* previous = new Button("<", dark);
    previous->SetStyle(ButtonStyles::Ghost());
    previous->setGeometry(224, 16, 36, 28);
    auto* next = new Button(">", dark);
    next->SetStyle(ButtonStyles::Ghost());
    next->setGeometry(264, 16, 36, 28);
    WeekdayRow(dark, QPoint(20, 56), 40, PickerColors::OtherMonthDayText());
    // Six weeks of seven days. The remainder gives the column and the quotient the row, so button
    // 25 sits in column 4, row 3, at 180, 200.
    for (int i = 0; i < 42; ++i) {
        auto* b = new Button(QString(), dark);
        ButtonStyle style = ButtonStyles::Ghost();
        style.radius = 16;
        b->SetStyle(style);
        // Starts from the button's own colours and replaces three of them, so the states not named
        // here keep what the style gave them.
        ColorBlock block = b->Colors();
        block.normal = PickerColors::DarkSurface();
        block.highlighted = PickerColors::DarkSurfaceRaised();
        block.pressed = PickerColors::DarkLine();
        b->SetColors(block);
        b->setGeometry(20 + 40 * (i % 7), 80 + 40 * (i / 7), 36, 36);
        Label* day = Label::Create(QString(), b, 13, popup->_dayTextColor);
        day->setGeometry(0, 0, 36, 36);
        day->SetAlignment(Qt::AlignCenter);
        // The position in this list is the cell's place in the month grid, so buttons must be
        // added row by row.
        popup->_dayButtons.push_back(b);
    }
    popup->Init([](QDate) {}, QDate(2025, 3, 7));

    CalendarRange* range = RangeCard(page, QRect(400, 84, 580, 440));

    // The individual-statistics month grid.
    Image* month = Surface(page, QRect(1000, 84, 240, 300));
    auto* grid = new QWidget(month);
    // Starts at the same x as the weekday row, and its width of 210 is seven steps of 30, so the
    // days fall under their letters.
    grid->setGeometry(16, 84, 210, 200);
    auto* v2 = Engine::AddComponent<CalendarV2>(grid);
    v2->_monthLabel = Text(QString(), month, QRect(20, 16, 200, 28), 16, Palette::Text(), true);
    WeekdayRow(month, QPoint(16, 58), 30, Palette::TextMuted());
    v2->CellStep = QSize(30, 30);
    // A cell of 27 in a step of 30 leaves 3 pixels between days.
    v2->_dayItem = [](QWidget* parent) {
        auto* cell = new Image(parent);
        cell->SetColor(Palette::SurfaceAlt());
        cell->SetCornerRadius(8);
        cell->resize(27, 27);
        Label* day = Label::Create(QString(), cell, 12, Palette::Text());
        day->setGeometry(0, 0, 27, 27);
        day->SetAlignment(Qt::AlignCenter);
        return static_cast<QWidget*>(cell);
    };
    screen->show();
    // The day items are read only after this step, once the calendar has built them.
    Step();
    // Session days stand out in the month grid.
    for (auto& item : v2->ItemList) {
        auto* cell = qobject_cast<Image*>(item->Host());
        // Days of February and April take the page colour and so recede behind those of March.
        if (item->Date.month() != 3) cell->SetColor(Palette::Background());
        // These dates are picked by hand for the picture and are not the February sessions from
        // SetUp.
        if (item->Date == QDate(2025, 3, 3) || item->Date == QDate(2025, 3, 10) || item->Date == QDate(2025, 3, 12))
            cell->SetColor(Palette::AccentSoft());
    }
    const QImage shot = Save("calendars");
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(range->InputFrom->Text(), "02/19/2025");
    // March 2025 needs six full weeks, from 23 February to 5 April.
    EXPECT_EQ(v2->ItemList.size(), 42u);
}

// Accepts the filter calls and drops them, since the chart in this picture is made of fixed bars.
struct NoGraph : QObject, SessionGraphFilter {
    void FilterPointsByDate(const QDateTime&, const QDateTime&) override {}
};

TEST_F(CalendarScreenshots, Periods)
{
    Resize(1280, 800);
    Image* page = Page();
    Text("My progress", page, QRect(40, 28, 600, 36), 24, Palette::Text(), true);
    Image* card = Surface(page, QRect(40, 84, 560, 360));
    Text("Session scores", card, QRect(24, 18, 300, 24), 16, Palette::Text(), true);
    auto* dropdown = new Dropdown(card);
    dropdown->setGeometry(316, 14, 220, 38);
    // The order matters, because options are addressed by index below: 1 is this week, 3 the last
    // 30 days and 4 the custom period.
    dropdown->AddOptions(QStringList{"All time", "This week", "Last 14 days", "Last 30 days", "Custom period"});
    // A plain chart stand-in: bars for the sessions of February.
    for (int i = 0; i < 3; ++i) {
        auto* bar = new Image(card);
        bar->SetColor(Palette::Accent());
        bar->SetCornerRadius(4);
        // Heights are 80, 130 and 180. Subtracting them from 320 puts the lower edge of each bar
        // on the same line.
        const int h = 80 + 50 * i;
        bar->setGeometry(80 + 140 * i, 320 - h, 60, h);
        Text(QStringList{"Feb 3", "Feb 19", "Feb 24"}[i], card, QRect(80 + 140 * i, 326, 80, 20), 12,
             Palette::TextMuted());
    }
    auto* range = RangeCard(page, QRect(640, 84, 580, 440));
    QWidget* picker = qobject_cast<QWidget*>(range->Host());
    auto* manager = Engine::AddComponent<DropdownCalendarManager>(dropdown);
    // Has to be set before the list is shown, because the greyed options are checked while it is
    // open.
    manager->DeactivateEmptySessionsFilters = true;
    manager->Calendar = picker;
    manager->CalendarRange = range;
    NoGraph graph;
    manager->SetGraph(&graph);
    // The link goes both ways: the manager opens the picker, and the range hands its applied dates
    // back to the manager.
    range->CalendarManager = manager;
    screen->show();
    Step();
    // Choosing the custom period comes first, as it adds the entry whose text UpdateDates then
    // sets to the chosen dates. The list is opened last so that the picture shows it.
    dropdown->SetValue(4);
    range->UpdateDates();
    dropdown->Show();
    const QImage shot = Save("periods");
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(dropdown->Options().back().text, "FEB 19 - MAR 04");
    // This week starts on Monday 10 March, after the last session. The 30 days start on 11
    // February and take in the sessions of the 19th and 24th.
    EXPECT_FALSE(dropdown->IsOptionEnabled(1));
    EXPECT_TRUE(dropdown->IsOptionEnabled(3));
    dropdown->Hide();
}
}
