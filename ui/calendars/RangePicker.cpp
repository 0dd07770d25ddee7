/*
 * Builds the custom period's card and joins its two month grids to one shared range. The widgets
 * are made first, since the range, the controllers and the buttons' listeners are all set up
 * through the pointers bound to them. The view returned points to the parts that are used later.
 */
#include "ui/calendars/RangePicker.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/MonthGrid.h"

RangePickerView RangePickerView::Build(QWidget* parent)
{
    using namespace Builder;
    RangePickerView v;
    // These serve the building alone: the range takes over the two fields, and the controllers
    // take what they need from the month views.
    QPointer<InputField> from, to;
    std::array<MonthGridView, 2> months;
    QWidget* card =
        Card(SurfaceStyles::Menu(),
             {Text(QStringLiteral("Custom period"), TextStyles::SectionTitle()),
              Row{Field(Styles::Field()).Name(QStringLiteral("InputFrom")).FixedWidth(MonthGridView::Width).Bind(from),
                  Field(Styles::Field()).Name(QStringLiteral("InputTo")).FixedWidth(MonthGridView::Width).Bind(to)}
                  .Spacing(Space::XL),
              Row{months[0].Item(QStringLiteral("FROM")), months[1].Item(QStringLiteral("TO"))}.Spacing(Space::XL),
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
    // Calendar 0 is the FROM grid and 1 the TO grid, in the order of the row above, and v.grids
    // keeps the same index.
    for (int id = 0; id < 2; ++id) v.grids[id] = months[id].Attach(range, id, true);
    // The dates are handed over before the card is hidden, because hiding it is also what CANCEL
    // does to drop a choice.
    v.apply->onClick.AddListener(range, [range, card] {
        range->UpdateDates();
        Engine::SetActive(card, false);
    });
    v.cancel->onClick.AddListener(range, [card] { Engine::SetActive(card, false); });
    Engine::SetActive(card, false);
    return v;
}
