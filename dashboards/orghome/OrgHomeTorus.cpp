/*
 * Draws the activity ring and decides when a placeholder covers it. Ring describes the widgets and
 * binds them into a view, the constructor then adds the segments and the click handler, and
 * SetTorusData may afterwards be called for each new set of counts. The widgets must therefore be
 * built before the constructor runs. Whether the user may invite others, and what a click on the
 * placeholder does, come from callbacks set from outside.
 */
#include "dashboards/orghome/OrgHomeTorus.h"

#include "ui/builder/Builder.h"
#include "ui/theme/ChartStyles.h"

namespace {
// The result is markup for the label: 3 and "Active" give "<b>3</b> Active".
QString Count(int n, const char* suffix) { return QStringLiteral("<b>%1</b> %2").arg(n).arg(QLatin1String(suffix)); }
}

OrgHomeTorus::OrgHomeTorus(OrgHomeTorusView built) : view(std::move(built))
{
    using ChartStyles::ActivitySlice;
    // Runs parallel to Categories, index by index. A category added there needs its slice here at
    // the same place, or the loop reads past the end of this array.
    const ActivitySlice slices[] = {ActivitySlice::Active, ActivitySlice::RecentlyActive, ActivitySlice::RecentlyInactive,
                                    ActivitySlice::Inactive};
    for (int i = 0; i < Categories.size(); ++i) view.Torus->AddCategory(Categories[i], ChartStyles::Activity(slices[i]));
    view.Torus->SetHoleSize(0.72);
    view.PlaceholderButton->onClick.AddListener(this, [this] { ClickPlaceholder(); });
}

// The arguments come in a different order from the ring's segments: inactive is second here but
// last in the ring. With 4, 2, 1, 3 and 5 the segments sum to 10 and the total shown is 15.
void OrgHomeTorus::SetTorusData(int a, int i, int ra, int ri, int p)
{
    const int s = a + i + ra + ri;
    // Pending users are left out of this sum, so an organisation with 5 pending users and no
    // activity still sees the placeholder.
    view.PlaceholderParent->setVisible(s == 0);
    if (s == 0) {
        // An unset callback counts as no. It is asked again on each update, so a changed right
        // takes effect with the next counts.
        const bool c = CanAddUsers && CanAddUsers();
        // Clickable only where the text below invites a click: no pending users, and a user who
        // may add some.
        view.PlaceholderButton->SetInteractable(p == 0 && c);
        if (p != 0) {
            view.PlaceholderTitle->SetText(QStringLiteral("Time to start training!"));
            view.PlaceholderSubTitle->SetText(
                (p > 1 ? QStringLiteral("There are %1 users").arg(p) : QStringLiteral("There is %1 user").arg(p)) +
                QStringLiteral(" in your organization. As they train, you will see their activity here!"));
        } else {
            view.PlaceholderTitle->SetText(QStringLiteral("Are you ready?"));
            view.PlaceholderSubTitle->SetText(QStringLiteral("There are no users in your organization.") +
                                              (c ? QStringLiteral("<br>Click here to invite some!") : QString()));
        }
    }
    // The total and the labels are set in both cases, so they are current even while the
    // placeholder hides the ring.
    view.TotalUsersCount->SetText(QString::number(s + p));
    view.PendingUsersCount->SetText(Count(p, "Pending Users"));
    view.ActiveUsersTxt->SetText(Count(a, "Active"));
    view.InactiveUsersTxt->SetText(Count(i, "Inactive"));
    view.RecentlyActiveUsersTxt->SetText(Count(ra, "Recently Active"));
    view.RecentlyInactiveUsersTxt->SetText(Count(ri, "Recently Inactive"));
    // Pending trainees count in the total but have no segment.
    view.Torus->SetValue(QStringLiteral("Active"), a);
    // Values are matched by category name, not by position, so these strings must stay equal to
    // the entries of Categories.
    view.Torus->SetValue(QStringLiteral("Inactive"), i);
    view.Torus->SetValue(QStringLiteral("RecentlyActive"), ra);
    view.Torus->SetValue(QStringLiteral("RecentlyInactive"), ri);
}

void OrgHomeTorus::ClickPlaceholder()
{
    if (OnClickPlaceholder) OnClickPlaceholder();
}

Builder::Item OrgHomeTorus::Ring(OrgHomeTorusView& view)
{
    using namespace Builder;
    // Later entries lie on top: the chart, then the total, then the placeholder. The text column
    // has the chart's exact size, so its two spacers centre the total in the hole.
    return Stack{
        Row{Stack{Custom<PieChart>([](QWidget* parent) { return new PieChart(parent); })
                      .FixedSize(Sizes::OrgHomeRing, Sizes::OrgHomeRing)
                      .Name("OrgHomeTorus")
                      .Bind(view.Torus),
                  Column{Spacer(1), Text(QStringLiteral("0"), TextStyles::Display()).TextAlign(Qt::AlignHCenter).Name("TotalUsersCount").Bind(view.TotalUsersCount),
                         Text(QStringLiteral("Users"), TextStyles::Caption()).TextAlign(Qt::AlignHCenter), Spacer(1)}
                      .Spacing(0)
                      .FixedSize(Sizes::OrgHomeRing, Sizes::OrgHomeRing)},
            Spacer(1)}
            .Margins(0),
        Stack{Card(SurfaceStyles::Panel(),
                   {Spacer(1), Text(QString(), TextStyles::SectionTitle()).TextAlign(Qt::AlignHCenter).Name("PlaceholderTitle").Bind(view.PlaceholderTitle),
                    Text(QString(), TextStyles::BodyMuted().WithWrap()).TextAlign(Qt::AlignHCenter).Name("PlaceholderSubTitle").Bind(view.PlaceholderSubTitle),
                    Spacer(1)})
                  .Margins(Insets::Tile)
                  .Spacing(Space::S),
              PushButton(QString(), ButtonStyles::Ghost())
                  .Name("TorusPlaceholderButton")
                  .Policy(QSizePolicy::Expanding, QSizePolicy::Expanding)
                  .Bind(view.PlaceholderButton)}
            .Name("TorusPlaceholder")
            .Visible(false)
            .Bind(view.PlaceholderParent),
    };
}
