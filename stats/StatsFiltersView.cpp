#include "stats/StatsFiltersView.h"

#include "engine/core/EngineObject.h"
#include "engine/platform/DateFormat.h"
#include "engine/widgets/Palette.h"
#include "stats/StatsFilters.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/MonthGrid.h"

#include <QBoxLayout>

namespace {
// One group of one-of-many toggles under its caption, the first switched on.
Builder::Column ToggleColumn(const QString& caption, const QStringList& choices, QPointer<ToggleGroup>& group,
                             std::vector<QPointer<Toggle>>& toggles)
{
    using namespace Builder;
    toggles.resize(std::size_t(choices.size()));
    std::vector<Item> items{Text(caption, TextStyles::CaptionStrong())};
    for (int i = 0; i < choices.size(); ++i)
        items.push_back(Radio(choices[i]).InGroup(group).On(i == 0).Bind(toggles[std::size_t(i)]));
    // The room below: a column taller than its toggles keeps them at the top.
    items.push_back(Spacer());
    Column column(std::move(items));
    column.Spacing(Space::XS).Align(Qt::AlignTop);
    return column;
}

// One end of the custom period: its caption, the typed day and the month grid to pick it on.
Builder::Column PeriodEnd(const QString& caption, QPointer<InputField>& field, MonthGridView& month)
{
    using namespace Builder;
    Column column{Text(caption, TextStyles::CaptionStrong()),
                  Field(Styles::Field(), QStringLiteral("MM/dd/yyyy")).FixedWidth(MonthGridView::Width).Bind(field),
                  month.Item({})};
    column.Spacing(Space::XS).Align(Qt::AlignTop);
    return column;
}
}

StatsFilters* StatsFiltersView::Create(QWidget* host, StatsFiltersView v)
{
    using namespace Builder;
    QPointer<ToggleGroup> time, gender, age, org;
    QPointer<QWidget> orgColumn;
    std::array<MonthGridView, 2> months;
    std::array<QPointer<QWidget>, 2> ends;
    // No title: the panel hangs under the button that names it. Apply sits beside the toggles,
    // so the month grids fit under them on a laptop's screen.
    Column{Row{ToggleColumn(QStringLiteral("PERIOD"),
                            {QStringLiteral("All Time"), QStringLiteral("This Week"), QStringLiteral("Last Two Weeks"),
                             QStringLiteral("This Month"), QStringLiteral("Custom Time Period")},
                            time, v.TimeToggles),
               ToggleColumn(
                   QStringLiteral("GENDER"),
                   {QStringLiteral("All"), QStringLiteral("Female"), QStringLiteral("Male"), QStringLiteral("Other")},
                   gender, v.GenderToggles),
               ToggleColumn(QStringLiteral("AGE"),
                            {QStringLiteral("All"), QStringLiteral("<18"), QStringLiteral("18-35"),
                             QStringLiteral("36-55"), QStringLiteral(">55")},
                            age, v.AgeToggles),
               ToggleColumn(QStringLiteral("GROUP"), {QStringLiteral("All Groups")}, org, v.OrgToggles)
                   .Margins(Insets::None)
                   .Bind(orgColumn),
               Spacer(),
               PushButton(QStringLiteral("Apply"), ButtonStyles::Primary()).Align(Qt::AlignTop).Bind(v.ApplyButton)}
               .Spacing(Space::XL),
           Row{PeriodEnd(QStringLiteral("FROM"), v.CalendarFromInput, months[0]).Bind(ends[0]),
               PeriodEnd(QStringLiteral("TO"), v.CalendarToInput, months[1]).Bind(ends[1]), Spacer()}
               .Spacing(Space::XL)
               .Bind(v.CustomPeriodArea)}
        .Spacing(Space::L)
        .Margins(Insets::Tile)
        .Fill(host);
    // The organisation's groups join the "all groups" toggle once the record is in.
    v.AddOrgToggle = [orgColumn, org](const QString& caption) -> Toggle* {
        if (!orgColumn || !org || !orgColumn->layout()) return nullptr;
        auto* toggle = qobject_cast<Toggle*>(Radio(caption).Make(orgColumn));
        if (!toggle) return nullptr;
        toggle->SetGroup(org);
        // Above the room at the column's foot.
        auto* column = qobject_cast<QBoxLayout*>(orgColumn->layout());
        if (column) column->insertWidget(column->count() - 1, toggle);
        else orgColumn->layout()->addWidget(toggle);
        return toggle;
    };
    // Each grid picks for a range of its own: the first day on the first, the last on the second.
    for (int id = 0; id < 2; ++id) {
        auto* range = Engine::AddComponent<CalendarRange>(ends[id].data());
        range->UnselectedColor = Palette::Surface();
        (id == 0 ? v.CalendarRangeFrom : v.CalendarRangeTo) = range;
        (id == 0 ? v.CalendarFromGrid : v.CalendarToGrid) = months[id].Attach(range, id, false);
    }
    auto* filters = new StatsFilters(std::move(v));
    Engine::AttachComponent(host, filters);
    return filters;
}
