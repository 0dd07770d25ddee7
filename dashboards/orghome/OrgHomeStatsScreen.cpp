// The statistics block's screen: the ring beside its five count buttons, the row of stat cards,
// the milestone list, and the loader and error that stand in for them.
#include "dashboards/orghome/OrganizationHomeStats.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

using namespace Builder;

namespace {
// A count label with a button over it.
Item CountButton(const char* name, QPointer<Label>& label, QPointer<Button>& button)
{
    // The button has no text of its own, so the label below it supplies what is read while the
    // button takes the click. Both pointers are bound by reference into the caller's view, where
    // the statistics code later finds them.
    return Stack{Row{Text(QString(), TextStyles::Body()).Bind(label)}.Margins(Insets::Chip),
                 PushButton(QString(), ButtonStyles::Ghost()).Name(QString::fromLatin1(name)).Bind(button)};
}

Item StatCard(OrgStatCardView& card, int index)
{
    // The button lies over the whole card, so a click anywhere on it counts. The tooltip mark
    // starts hidden and appears only when the card's label has a tip. The index makes the names
    // distinct: the first card is StatCard0.
    return Stack{Card(SurfaceStyles::Panel(),
                      {Text(QStringLiteral("0"), TextStyles::Display()).Bind(card.value),
                       Row{Text(QString(), TextStyles::CaptionStrong().WithWrap()).Stretch(1).Bind(card.label),
                           Text(QStringLiteral("?"), TextStyles::Badge()).Name("StatCardTooltip").Visible(false).Bind(card.tooltipMark)}
                           .Spacing(Space::XS)})
                     .Margins(Insets::Tile)
                     .Spacing(Space::XS),
                 PushButton(QString(), ButtonStyles::Ghost()).Name(QStringLiteral("StatCard%1").arg(index)).Bind(card.button)}
        .Stretch(1)
        .Bind(card.card);
}
}

// Starts in the loading state: the loader is visible while the error and the content are hidden.
// OrganizationHomeStats::ShowLoading later switches these same three widgets, so they must all be
// bound here.
Item OrganizationHomeStats::Block(OrganizationHomeStatsView& view)
{
    OrgHomeTorusView& t = view.torus;
    // Each label is paired with the button of the same bucket. A mismatch would show one count and
    // open the table filtered for another. The spacer at the end keeps the five together at the
    // top when the card is taller.
    const Item counts =
        Column{CountButton("PendingUsers", t.PendingUsersCount, view.PendingUsers),
               CountButton("ActiveUsers", t.ActiveUsersTxt, view.ActiveUsers),
               CountButton("RecentlyActiveUsers", t.RecentlyActiveUsersTxt, view.RecentlyActiveUsers),
               CountButton("RecentlyInactiveUsers", t.RecentlyInactiveUsersTxt, view.RecentlyInactiveUsers),
               CountButton("InactiveUsers", t.InactiveUsersTxt, view.InactiveUsers), Spacer(1)}
            .Spacing(Space::XXS);
    // One card is made per slot of the view, before any figures are known. Later replies only fill
    // or hide these slots, so the slot count is the upper limit of cards shown.
    std::vector<Item> cards;
    for (std::size_t i = 0; i < view.OrgStatCards.size(); ++i) cards.push_back(StatCard(view.OrgStatCards[i], int(i)));
    // The content is bound as a single column so that ring, milestones and cards appear and vanish
    // together. The two upper cards stretch 3 to 4: of 700 spare pixels, about 300 go to the
    // activity card and 400 to the milestones.
    return Column{
        Row{Picture()
                .FixedSize(IconSize::S, IconSize::S)
                .Name("OrgStatsLoader")
                .With([](::Image* image) {
                    // The icon itself is still; the rotation component added to the same image
                    // provides the movement.
                    image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                    Engine::AddComponent<LoadingIconRotation>(image);
                })
                .Bind(view.Loader),
            Text(QString(), TextStyles::Error()).Name("OrgStatsError").Visible(false).Stretch(1).Bind(view.error)}
            .Spacing(Space::S),
        Column{Row{Card(SurfaceStyles::Panel(),
                        {Text(QStringLiteral("Activity"), TextStyles::SectionTitle()),
                         Row{Column{OrgHomeTorus::Ring(t)}.Margins(0).Stretch(1), counts}.Spacing(Space::L)})
                       .Margins(Insets::Section)
                       .Spacing(Space::S)
                       .Stretch(3),
                   Card(SurfaceStyles::Panel(),
                        {Text(QStringLiteral("Recent milestones"), TextStyles::SectionTitle()),
                         OrgHomeMilestones::List(view.milestones), Spacer(1)})
                       .Margins(Insets::Section)
                       .Spacing(Space::S)
                       .Stretch(4)}
                   .Spacing(Space::L),
               Row(std::move(cards)).Spacing(Space::L)}
            .Spacing(Space::L)
            .Margins(0)
            .Name("OrgStatsContent")
            .Visible(false)
            .Bind(view.content),
    }
        .Spacing(Space::S)
        .Margins(0)
        .Name("OrganizationHomeStats");
}
