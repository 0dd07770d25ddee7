/*
 * Builds the three columns of the user picker inside a host widget and hands them to their
 * controller. Create describes the whole tree in one expression whose Bind calls note each widget
 * in a local view; once Fill has put the tree into the host, the view is moved into a new
 * StatsUsers, which is attached to the same host. The name rows share one builder function, and a
 * row gets its hover styling only when Styling is first called on it.
 */
#include "stats/StatsUsersView.h"

#include "engine/core/EngineObject.h"
#include "stats/StatsUsers.h"
#include "ui/builder/Builder.h"
#include "ui/hover/HoverStyling.h"
#include "ui/theme/ListRowStyles.h"

namespace {
// A pickable row: the fill its styling tints, the button that takes the click and the name
// over both (the pointer goes through the name to the button).
Builder::Item NameRow(StatsUserRowView& row)
{
    using namespace Builder;
    return Stack{
        Picture().Color(ListRowColors::Fill()).Radius(Radius::M).Bind(row.background),
        PushButton({}, ButtonStyles::ListRow()).Bind(row.button),
        Row{Text({}, TextStyles::Body()).Stretch(1).Bind(row.name)}.Margins(Insets::ListRow).With([](QWidget* w) {
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        })};
}

// The user list and the search keep room for a full name and the sort's caption.
void AtLeastASidebar(QWidget* w) { w->setMinimumWidth(Sizes::SidebarWidth); }
}

// The returned controller is already attached to host, so a caller gets it with its widgets in
// place.
StatsUsers* StatsUsersView::Create(QWidget* host)
{
    using namespace Builder;
    // The Bind calls below refer to this local, so it has to outlive the whole builder expression.
    StatsUsersView v;
    Row{Column{Text(QStringLiteral("My Groups"), TextStyles::SectionTitle()).Bind(v.GroupsListTitle),
               List<StatsUserRowView>(v.GroupRows, NameRow).Spacing(Space::XS), Spacer()}
            .Spacing(Space::S)
            .Stretch(1),
        Column{Row{Text(QStringLiteral("HIGH TO LOW"), TextStyles::CaptionStrong()).Bind(v.SortLabel), Spacer(),
                   PushButton(QStringLiteral("Sort"), ButtonStyles::Ghost()).Bind(v.SortHeader)}
                   .Spacing(Space::XS),
               Card(SurfaceStyles::Menu(),
                    {PushButton(QStringLiteral("High to low"), ButtonStyles::Ghost()).Bind(v.SortButtons[0]),
                     PushButton(QStringLiteral("Low to high"), ButtonStyles::Ghost()).Bind(v.SortButtons[1]),
                     PushButton(QStringLiteral("A to Z"), ButtonStyles::Ghost()).Bind(v.SortButtons[2]),
                     PushButton(QStringLiteral("Z to A"), ButtonStyles::Ghost()).Bind(v.SortButtons[3])})
                   .Visible(false)
                   .Bind(v.SortMenu),
               Text(QStringLiteral("Loading…"), TextStyles::Small()).Bind(v.UserListLoader),
               // Scrolled, and only the rows in sight are made: an organisation may have thousands.
               Scroll{List<StatsUserRowView>(v.UserRows, NameRow).Spacing(Space::XS).Windowed().Align(Qt::AlignTop)}
                   .MinimumHeight(Sizes::ListMinimum * 2)
                   .Stretch(1)}
            .Spacing(Space::S)
            .Stretch(1)
            .With(AtLeastASidebar)
            .Bind(v.SelectUsersPane),
        Column{Field(Styles::Field(), QStringLiteral("Search users")).With(AtLeastASidebar).Bind(v.SearchUserField),
               Card(SurfaceStyles::Menu(), {List<StatsUserRowView>(v.SuggestionRows, NameRow)}).Bind(v.Suggestions),
               Text({}, TextStyles::CaptionStrong()).Bind(v.SelectedUsersCount),
               List<StatsChipView>(v.Chips,
                                   [](StatsChipView& chip) {
                                       // Each chip binds its own remove button, so the controller
                                       // can tell from the button which chip was meant.
                                       return Row{
                                           Text({}, TextStyles::Body()).Bind(chip.name), Spacer(),
                                           PushButton(QStringLiteral("×"), ButtonStyles::Ghost()).Bind(chip.remove)};
                                   })
                   .Spacing(Space::XS),
               Spacer(), PushButton(QStringLiteral("Apply"), ButtonStyles::Primary()).Bind(v.ApplyButton)}
            .Spacing(Space::S)
            .Stretch(1)}
        .Spacing(Space::L)
        .Margins(Insets::Tile)
        .Fill(host);
    // The move comes after Fill, when the bound pointers are set. From here on v is moved from and
    // must not be read again; the widgets are reached through the controller.
    auto* users = new StatsUsers(std::move(v));
    Engine::AttachComponent(host, users);
    return users;
}

// A second call returns the styling made by the first, so callers may ask for it as often as they
// like. The result is null when the row has no button, or its button has been destroyed, and no
// styling was made before.
HoverStyling* StatsUserRowView::Styling()
{
    if (styling || !button) return styling;
    // The styling is added to the button, the part of the row that receives the pointer, while the
    // graphics it tints are the button's two siblings, the fill below and the name above.
    styling = Engine::AddComponent<HoverStyling>(button.data());
    GraphicStyling fill;
    fill.Graphic = background;
    fill.colors = ListRowColors::FillTints();
    GraphicStyling caption;
    caption.Graphic = name;
    caption.colors = ListRowColors::CaptionTints();
    // Both graphics go in together, so one state change tints the fill and the name alike.
    styling->GraphicsToTransition = {fill, caption};
    // Made in a shown list the styling woke before it knew its graphics.
    styling->TransitionChange(styling->IsDisabled() ? HoverState::Disabled : HoverState::Released, true, false);
    return styling;
}
