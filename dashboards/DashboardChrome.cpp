/*
 * Builds a dashboard's frame into a scene's view: a top bar and a centred content column are
 * described as builder items, filled into the view, and followed by the toast layer. The
 * constructor binds the widgets that change later to the guarded pointers in _view, so the chip's
 * texts start empty and ShowUser sets them. ProfileCardItem and TileRow make items that a page can
 * put in the content it passes to the constructor.
 */
#include "dashboards/DashboardChrome.h"

#include "dashboards/ProfileCard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/StatTile.h"
#include "engine/core/SceneManager.h"
#include "ui/builder/Builder.h"
#include "ui/toasts/ToastLayer.h"

#include <QGuiApplication>

namespace {
// Upper limit on the content column's width; on a wider window the spacers on both sides take the
// rest.
constexpr int kContentWidth = 1040;
}

using namespace Builder;

DashboardChrome::DashboardChrome(Scene& scene, const QString& pageTitle, std::vector<Item> actions,
                                 std::vector<Item> content)
{
    QWidget* view = scene.View();
    view->setObjectName("DashboardView");
    const Item bar =
        Card(SurfaceStyles::TopBar(),
             {
                 Picture().Gradient(Palette::BrandFrom(), Palette::BrandTo(), 45).Radius(Radius::BrandMark).FixedSize(IconSize::BrandSmall, IconSize::BrandSmall),
                 Text(QGuiApplication::applicationDisplayName(), TextStyles::Title()),
                 Divider().FixedSize(Sizes::Rule, Sizes::SeparatorHeight),
                 Text(pageTitle, TextStyles::Subtitle()),
                 Spacer(),
                 Row(std::move(actions)).Spacing(Space::S_M).Align(Qt::AlignVCenter),
                 Space(Space::S),
                 Stack{Card(SurfaceStyles::Avatar(), {}).FixedSize(IconSize::L, IconSize::L),
                       Text({}, TextStyles::Link()).TextAlign(Qt::AlignCenter).FixedSize(IconSize::L, IconSize::L).Bind(_view.initials)},
                 Column{Text({}, TextStyles::BodyStrong()).Bind(_view.chipName),
                        Text({}, TextStyles::Caption()).Bind(_view.chipRole)}
                     .Spacing(0),
                 Space(Space::S),
                 PushButton(QStringLiteral("Sign out"), ButtonStyles::Secondary())
                     .Name("SignOutButton")
                     .Align(Qt::AlignVCenter)
                     .Bind(_view.signOut),
             })
            .Across()
            .Name("DashboardTopBar")
            .FixedHeight(Sizes::TopBar)
            .Margins(Insets::TopBar)
            .Spacing(Space::M_L);

    // The column's stretch of 100 against 1 for each spacer gives it nearly the whole width while
    // the window is narrow: of 1020 free pixels it gets about 1000. Once it reaches kContentWidth
    // the spacers split the remainder, so 1240 free pixels leave about 100 on each side.
    const Item body =
        Row{
            Spacer(1),
            Column(std::move(content))
                .Spacing(Space::L_XL)
                .Margins(0)
                .Name("DashboardContent")
                .MaximumWidth(kContentWidth)
                .Policy(QSizePolicy::Expanding, QSizePolicy::Preferred)
                .Stretch(100)
                .Bind(_view.content),
            Spacer(1),
        }
            .Margins(Insets::DashboardPage)
            .Stretch(1);

    Card(SurfaceStyles::Page(), {bar, body}).Spacing(0).Margins(0).Fill(view);
    ToastLayer::AddTo(view, Sizes::TopBar);
}

// Call after construction and while the view lives, because the bound labels are used without a
// null check.
void DashboardChrome::ShowUser(const SignedInUser& user)
{
    _view.initials->SetText(user.initials);
    _view.chipName->SetText(user.name);
    // The separator belongs to the organisation: "Coach" with "North" gives "Coach · North", while
    // an empty organisation leaves just "Coach".
    _view.chipRole->SetText(user.roleTitle +
                            (user.organisation.isEmpty() ? QString() : " \u00B7 " + user.organisation));
}

Item DashboardChrome::ProfileCardItem(QPointer<ProfileCard>& slot)
{
    return Custom<ProfileCard>([](QWidget* parent) { return new ProfileCard(parent); }).Bind(slot);
}

// The titles decide how many tiles there are, and targets are matched to them by index. Three
// titles with two targets give three tiles, the last one unbound; surplus targets are ignored.
Item DashboardChrome::TileRow(const QStringList& titles, const std::vector<QPointer<StatTile>*>& targets)
{
    std::vector<Item> tiles;
    for (int i = 0; i < titles.size(); ++i) {
        // Copied into the factory, which can then run after this function and the caller's list
        // are gone.
        const QString title = titles[i];
        auto tile = Custom<StatTile>([title](QWidget* parent) { return new StatTile(title, parent); });
        tile.Stretch(1);
        if (i < int(targets.size())) tile.Bind(*targets[i]);
        tiles.push_back(tile);
    }
    return Row(std::move(tiles)).Spacing(Space::L);
}
