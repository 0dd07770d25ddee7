// The leaderboard's rankings on the expanded face: measure tabs, period tabs, the column
// headers, the rows, the empty view and the loader.
#include "dashboards/home/Leaderboard.h"

#include "dashboards/home/LeaderboardText.h"
#include "dashboards/home/TabActionItemLeaderboardPeriod.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"
#include "ui/visuals/UIGradient.h"

using namespace Builder;

namespace {
// One tab's widgets, held as QPointers that stay null until the layout is filled into its host;
// the components in Build are attached only after that.
struct TabParts {
    QPointer<QWidget> tab, outline;
    QPointer<::Image> background;
    QPointer<Label> text;
    QPointer<Button> button;
};

// Later entries of the stack lie on top, so the button comes last and takes the clicks for the
// whole tab. It has no caption of its own: the text is a separate label, which lets the tab item
// recolour it with the selection.
Item Tab(const QString& caption, const QString& name, TabParts& parts)
{
    return Stack{Picture().Radius(Radius::M).Bind(parts.background),
                 Picture().Color(Palette::Transparent()).Radius(Radius::M).Visible(false).Bind(parts.outline),
                 Text(caption, TextStyles::CaptionStrong()).TextAlign(Qt::AlignCenter).Bind(parts.text),
                 PushButton(QString(), ButtonStyles::Ghost()).Name(name).Bind(parts.button)}
        .FixedHeight(Sizes::TabHeight)
        .Stretch(1)
        .Bind(parts.tab);
}

// Both strips share these four colours. A period tab reads only the two text colours from its bar,
// as its background is a gradient with colours of its own.
void Colour(TabActionManager* bar)
{
    bar->ButtonColorSelect = Palette::OnAccentVeil();
    bar->ButtonColorDeselect = Palette::Transparent();
    bar->TextColorSelect = Palette::OnAccent();
    bar->TextColorDeselect = Palette::OnAccentMuted();
}
}

// Works in two passes: first the whole layout is described and filled into the host, then the tab
// components are added to the widgets that filling has bound. The second pass cannot move up,
// because the pointers it reads would still be null.
LeaderboardView LeaderboardView::Build(QWidget* host, int rowCount)
{
    LeaderboardView v;
    // The first text of each pair is the key, used in the widget's name and handed back with the
    // tab; the second is the caption. "performance" gives "LeaderboardType_performance", so
    // changing a key changes both.
    const std::vector<std::pair<QString, QString>> types{{LeaderboardText::Performance, QStringLiteral("Performance")},
                                                         {LeaderboardText::Improvement, QStringLiteral("Improvement")},
                                                         {LeaderboardText::Frequency, QStringLiteral("Frequency")}};
    const std::vector<std::pair<QString, QString>> periods{{QStringLiteral("week"), QStringLiteral("This week")},
                                                           {QStringLiteral("month"), QStringLiteral("This month")},
                                                           {QStringLiteral("all"), QStringLiteral("All time")}};
    // Sized before any tab is described, because each Tab call binds references into these
    // vectors; growing them later would move the elements and leave the bindings behind.
    std::vector<TabParts> typeParts(types.size()), periodParts(periods.size());
    std::vector<Item> typeItems, periodItems, rowItems;
    for (std::size_t i = 0; i < types.size(); ++i)
        typeItems.push_back(Tab(types[i].second, QStringLiteral("LeaderboardType_") + types[i].first, typeParts[i]));
    for (std::size_t i = 0; i < periods.size(); ++i)
        periodItems.push_back(Tab(periods[i].second, QStringLiteral("LeaderboardPeriod_") + periods[i].first, periodParts[i]));
    // A negative count gives no rows. The rows are sized up front for the same reason as the tab
    // parts, then each is bound to its own element.
    v.rows.resize(std::size_t(std::max(0, rowCount)));
    for (auto& row : v.rows)
        rowItems.push_back(Custom<LeaderboardRow>([](QWidget* parent) { return new LeaderboardRow(parent); }).Bind(row));
    QPointer<QWidget> typeStrip, periodStrip;

    // The table, the empty text and the loader share one stack and all start hidden, as do the
    // score and difficulty headers. Whoever holds the returned view decides which of them to show.
    Column{Row(typeItems).Spacing(Space::XS).Margins(0).Name("LeaderboardTypes").Bind(typeStrip),
           Row(periodItems).Spacing(Space::XS).Margins(0).Name("LeaderboardPeriods").Bind(periodStrip),
           Row{Text(QStringLiteral("Name"), TextStyles::HeroCaption()), Spacer(),
               Text(QStringLiteral("Score"), TextStyles::HeroCaption()).Visible(false).Bind(v.scoreHeader),
               Text(QStringLiteral("Difficulty"), TextStyles::HeroCaption()).Visible(false).Bind(v.difficultyHeader)}
               .Spacing(Space::M)
               .Margins(Space::S, Space::XS, Space::S, 0),
           Stack{Column(rowItems).Spacing(0).Margins(0).Name("LeaderboardTable").Visible(false).Bind(v.table),
                 Text(QStringLiteral("No rankings for this period yet."), TextStyles::HeroBody().WithWrap())
                     .TextAlign(Qt::AlignCenter)
                     .Name("LeaderboardEmpty")
                     .Visible(false)
                     .Bind(v.emptyTable),
                 Picture()
                     .FixedSize(IconSize::L, IconSize::L)
                     .Align(Qt::AlignCenter)
                     .Name("LeaderboardLoader")
                     .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                     .Visible(false)
                     .Bind(v.loader)}
               .Align(Qt::AlignTop),
           Spacer()}
        .Spacing(Space::S)
        .Margins(0)
        .Fill(host);
    Engine::AddComponent<LoadingIconRotation>(v.loader);

    v.typeBar = Engine::AddComponent<TabActionManager>(typeStrip);
    v.periodBar = Engine::AddComponent<TabActionManager>(periodStrip);
    Colour(v.typeBar);
    Colour(v.periodBar);
    for (std::size_t i = 0; i < types.size(); ++i) {
        TabParts& p = typeParts[i];
        // Only the measure tabs hand their background to the button as its target graphic; a
        // period tab's background belongs to the gradient below.
        p.button->SetTargetGraphic(p.background);
        auto* item = Engine::AddComponent<TabActionItem>(p.tab);
        item->_button = p.button;
        item->_text = p.text;
        // The bar's list and the keyed list are filled in step, so index i means the same tab in
        // both.
        v.typeBar->Tabs.push_back(item);
        v.typeTabs.push_back({types[i].first, item});
    }
    for (std::size_t i = 0; i < periods.size(); ++i) {
        TabParts& p = periodParts[i];
        auto* item = Engine::AddComponent<TabActionItemLeaderboardPeriod>(p.tab);
        item->_button = p.button;
        item->_text = p.text;
        item->_outline = p.outline;
        // The slot is typed as a plain widget since the tab item only shows and hides it; the
        // border needs the picture type, which Tab gave it.
        qobject_cast<::Image*>(p.outline.data())->SetBorder(Palette::OnAccent(), 1);
        item->_gradient = Engine::AddComponent<UIGradient>(p.background);
        // The two colours are missing here on purpose of order: Paint in the tab item sets them
        // for each state and then applies the gradient.
        item->_gradient->IgnoreAutomaticRecolor = true;
        item->_gradient->Angle = 270;  // top to bottom
        v.periodBar->Tabs.push_back(item);
        v.periodTabs.push_back({periods[i].first, item});
    }
    return v;
}
