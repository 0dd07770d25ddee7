#include "stats/StatsFiltersView.h"

#include "engine/core/EngineObject.h"
#include "engine/platform/DateFormat.h"
#include "stats/StatsFilters.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

#include <QLayout>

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
    Column column(std::move(items));
    column.Spacing(Space::XS).Align(Qt::AlignTop);
    return column;
}
}

StatsFilters* StatsFiltersView::Create(QWidget* host, StatsFiltersView v)
{
    using namespace Builder;
    QPointer<ToggleGroup> time, gender, age, org;
    QPointer<QWidget> orgColumn;
    Column{Row{Text(QStringLiteral("Filters"), TextStyles::SectionTitle()), Spacer(),
               PushButton(QStringLiteral("Apply"), ButtonStyles::Primary()).Bind(v.ApplyButton)},
           Row{ToggleColumn(QStringLiteral("PERIOD"),
                            {QStringLiteral("All Time"), QStringLiteral("This Week"), QStringLiteral("Last Two Weeks"),
                             QStringLiteral("This Month"), QStringLiteral("Custom Time Period")},
                            time, v.TimeToggles),
               ToggleColumn(QStringLiteral("GENDER"),
                            {QStringLiteral("All"), QStringLiteral("Female"), QStringLiteral("Male"),
                             QStringLiteral("Other")},
                            gender, v.GenderToggles),
               ToggleColumn(QStringLiteral("AGE"),
                            {QStringLiteral("All"), QStringLiteral("<18"), QStringLiteral("18-35"),
                             QStringLiteral("36-55"), QStringLiteral(">55")},
                            age, v.AgeToggles),
               ToggleColumn(QStringLiteral("GROUP"), {QStringLiteral("All Groups")}, org, v.OrgToggles).Bind(orgColumn)}
               .Spacing(Space::XL),
           Row{Text(QStringLiteral("From"), TextStyles::Label()),
               Field(Styles::Field(), QStringLiteral("MM/dd/yyyy")).Bind(v.CalendarFromInput),
               Text(QStringLiteral("To"), TextStyles::Label()),
               Field(Styles::Field(), QStringLiteral("MM/dd/yyyy")).Bind(v.CalendarToInput), Spacer()}
               .Spacing(Space::S)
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
        orgColumn->layout()->addWidget(toggle);
        return toggle;
    };
    auto* filters = new StatsFilters(std::move(v));
    Engine::AttachComponent(host, filters);
    return filters;
}
