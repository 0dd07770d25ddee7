#include "ui/calendars/RangePicker.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"

namespace {
using namespace Builder;

constexpr int CellWidth = 36, CellHeight = 30;
constexpr int GridWidth = 7 * CellWidth;

// One day: its background, the button that picks it and the day's number over it.
QWidget* DayCell(QWidget* parent)
{
    QWidget* cell = Picture().Color(Palette::Surface()).Radius(Radius::M).FixedSize(CellWidth - 2, CellHeight - 2).Make(parent);
    Stack{PushButton(QString(), ButtonStyles::Ghost()),
          Text(QString(), TextStyles::Body()).TextAlign(Qt::AlignCenter).With([](Label* l) {
              l->setAttribute(Qt::WA_TransparentForMouseEvents);
          })}
        .Fill(cell);
    return cell;
}

Item WeekdayRow()
{
    std::vector<Item> days;
    for (const char* day : {"S", "M", "T", "W", "T", "F", "S"})
        days.push_back(Text(QString::fromLatin1(day), TextStyles::CaptionStrong()).TextAlign(Qt::AlignCenter).FixedWidth(CellWidth));
    return Row(std::move(days)).Spacing(0);
}

// A month grid headed by its title and the month steps; the controller lays its cells out
// itself in the cell area.
Item Month(const QString& title, QPointer<Label>& monthTitle, QPointer<Button>& previous, QPointer<Button>& next,
           QPointer<QWidget>& cells)
{
    return Column{Text(title, TextStyles::CaptionStrong()),
                  Row{Text(QString(), TextStyles::BodyStrong()).Stretch(1).Bind(monthTitle),
                      PushButton(QStringLiteral("<"), ButtonStyles::Ghost()).FixedWidth(CellWidth).Bind(previous),
                      PushButton(QStringLiteral(">"), ButtonStyles::Ghost()).FixedWidth(CellWidth).Bind(next)},
                  WeekdayRow(),
                  Custom<QWidget>([](QWidget* p) { return new QWidget(p); })
                      .FixedSize(GridWidth, 6 * CellHeight)
                      .Bind(cells)}
        .Spacing(Space::XS)
        .FixedWidth(GridWidth);
}
}

RangePickerView RangePickerView::Build(QWidget* parent)
{
    RangePickerView v;
    QPointer<InputField> from, to;
    std::array<QPointer<Label>, 2> titles;
    std::array<QPointer<Button>, 2> previous, next;
    std::array<QPointer<QWidget>, 2> cells;
    QWidget* card = Card(SurfaceStyles::Menu(),
         {Text(QStringLiteral("Custom period"), TextStyles::SectionTitle()),
          Row{Field(Styles::Field()).Name(QStringLiteral("InputFrom")).FixedWidth(GridWidth).Bind(from),
              Field(Styles::Field()).Name(QStringLiteral("InputTo")).FixedWidth(GridWidth).Bind(to)}
              .Spacing(Space::XL),
          Row{Month(QStringLiteral("FROM"), titles[0], previous[0], next[0], cells[0]),
              Month(QStringLiteral("TO"), titles[1], previous[1], next[1], cells[1])}
              .Spacing(Space::XL),
          Row{Spacer(), PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Bind(v.cancel),
              PushButton(QStringLiteral("APPLY"), ButtonStyles::Primary()).Bind(v.apply)}
              .Spacing(Space::M)})
        .Name(QStringLiteral("CustomPeriodPicker"))
        .Margins(Insets::Panel)
        .Spacing(Space::M)
        .Make(parent);
    card->adjustSize();
    v.root = card;

    auto* range = Engine::AddComponent<CalendarRange>(card);
    range->InputFrom = from;
    range->InputTo = to;
    range->UnselectedColor = Palette::Surface();
    v.range = range;
    for (int id = 0; id < 2; ++id) {
        auto* grid = Engine::AddComponent<CalendarController>(cells[id]);
        grid->CalendarID = id;
        grid->Range = range;
        grid->YearNumText = titles[id];
        grid->CellStep = QSize(CellWidth, CellHeight);
        grid->Item = DayCell;
        grid->LimitAtSessionDates = true;
        previous[id]->onClick.AddListener(grid, [grid] { grid->MonthPrev(); });
        next[id]->onClick.AddListener(grid, [grid] { grid->MonthNext(); });
        v.grids[id] = grid;
    }
    v.apply->onClick.AddListener(range, [range, card] {
        range->UpdateDates();
        Engine::SetActive(card, false);
    });
    v.cancel->onClick.AddListener(range, [card] { Engine::SetActive(card, false); });
    Engine::SetActive(card, false);
    return v;
}
