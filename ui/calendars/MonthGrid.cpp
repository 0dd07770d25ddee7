/*
 * Describes one month's widgets as builder items and then puts the controller that runs the month
 * on the cell area. Item binds the view's pointers and Attach reads them, so the item has to be
 * made into widgets in between. The controller is given the title label, the cell size and DayCell
 * to make its days with, and the two step buttons call it to change the month.
 */
#include "ui/calendars/MonthGrid.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"

namespace {
using namespace Builder;

constexpr int CellWidth = MonthGridView::CellWidth, CellHeight = MonthGridView::CellHeight;
constexpr int GridWidth = MonthGridView::Width;

// One day: its background, the button that picks it and the day's number over it.
QWidget* DayCell(QWidget* parent)
{
    // Two pixels less than the cell step each way, 34 by 28 in a step of 36 by 30, which leaves a
    // gap between days.
    QWidget* cell =
        Picture().Color(Palette::Surface()).Radius(Radius::M).FixedSize(CellWidth - 2, CellHeight - 2).Make(parent);
    Stack{PushButton(QString(), ButtonStyles::Ghost()),
          Text(QString(), TextStyles::Body()).TextAlign(Qt::AlignCenter).With([](Label* l) {
              // The number lies over the button, so without this it would take the clicks meant
              // for the button.
              l->setAttribute(Qt::WA_TransparentForMouseEvents);
          })}
        .Fill(cell);
    return cell;
}

Builder::Item WeekdayRow()
{
    std::vector<Builder::Item> days;
    for (const char* day : {"S", "M", "T", "W", "T", "F", "S"})
        days.push_back(Text(QString::fromLatin1(day), TextStyles::CaptionStrong())
                           .TextAlign(Qt::AlignCenter)
                           .FixedWidth(CellWidth));
    // With no spacing, seven labels of 36 make 252, the grid's width, and each initial keeps to
    // its column.
    return Row(std::move(days)).Spacing(0);
}
}

Builder::Item MonthGridView::Item(const QString& caption)
{
    // The controller lays its cells out itself in the cell area.
    std::vector<Builder::Item> items;
    if (!caption.isEmpty()) items.push_back(Text(caption, TextStyles::CaptionStrong()));
    items.push_back(Row{Text(QString(), TextStyles::BodyStrong()).Stretch(1).Bind(title),
                        PushButton(QStringLiteral("<"), ButtonStyles::Ghost()).FixedWidth(CellWidth).Bind(previous),
                        PushButton(QStringLiteral(">"), ButtonStyles::Ghost()).FixedWidth(CellWidth).Bind(next)});
    items.push_back(WeekdayRow());
    // Six rows, because 31 days that start in the last column need 6 + 31 = 37 places, more than
    // five rows hold.
    items.push_back(
        Custom<QWidget>([](QWidget* p) { return new QWidget(p); }).FixedSize(GridWidth, 6 * CellHeight).Bind(cells));
    return Column(std::move(items)).Spacing(Space::XS).FixedWidth(GridWidth);
}

CalendarController* MonthGridView::Attach(CalendarRange* range, int id, bool limitAtSessionDates) const
{
    // The cell area is missing before the item is made and after the widget is destroyed; the
    // caller then gets null.
    if (!cells) return nullptr;
    auto* grid = Engine::AddComponent<CalendarController>(cells.data());
    grid->CalendarID = id;
    grid->Range = range;
    grid->YearNumText = title;
    grid->CellStep = QSize(CellWidth, CellHeight);
    grid->Item = DayCell;
    grid->LimitAtSessionDates = limitAtSessionDates;
    if (previous) previous->onClick.AddListener(grid, [grid] { grid->MonthPrev(); });
    if (next) next->onClick.AddListener(grid, [grid] { grid->MonthNext(); });
    return grid;
}
