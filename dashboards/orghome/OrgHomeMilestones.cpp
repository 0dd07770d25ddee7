/*
 * Lists milestones as rows that expand, one at a time, to show the trainees behind them. A single
 * sub-row list serves every milestone: a click on a row's arrow refills it, moves it below that
 * row and shows it. OpenRow holds the index of the expanded row, or -1 when none is. A sub-row's
 * button passes the trainee's instance to the OpenDashboard callback, with a handler that restores
 * the button on failure.
 */
#include "dashboards/orghome/OrgHomeMilestones.h"

#include "core/tables/MilestoneText.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"
#include "ui/toasts/ShowToast.h"
#include "ui/visuals/LoadingIconRotation.h"

#include <QBoxLayout>

using namespace Builder;

namespace {
const QString kArrowDown = QStringLiteral("\u25BE");
const QString kArrowUp = QStringLiteral("\u25B4");
}

// This flips the arrow rather than setting it, so calls must pair up: ShowSubRow makes one when a
// row opens and one when it closes.
void UserMilestoneWidgetRow::SwitchArrowRotation()
{
    turned = !turned;
    Arrow->SetText(turned ? kArrowUp : kArrowDown);
}

OrgHomeMilestones::SubRow::SubRow(QString username, QString userInstance, const QString& date, bool showButton)
    : Username(std::move(username)),
      UserInstance(std::move(userInstance)),
      Date(MilestoneText::ParseDate(date)),
      IsShowDashboardButton(showButton)
{}

// Members are initialised in the order of their declaration, so Count must be declared before
// SubRows; otherwise it would take the size of a vector already moved from.
OrgHomeMilestones::Row::Row(QString text, std::vector<SubRow> subRows)
    : Count(int(subRows.size())), Text(std::move(text)), SubRows(std::move(subRows))
{}

OrgHomeMilestones::OrgHomeMilestones(OrgHomeMilestonesView built) : view(std::move(built))
{
    view.SubRowList->setVisible(false);
    // The sub-row list sits among the rows, so that it can go right below the open one.
    if (QWidget* rows = view.rows.Container(); rows && rows->layout()) {
        // Taken out of its old layout before the parent changes, since a layout manages only
        // widgets of its own parent.
        if (QWidget* parent = view.SubRowList->parentWidget(); parent && parent->layout())
            parent->layout()->removeWidget(view.SubRowList);
        view.SubRowList->setParent(rows);
        // Index 0 is only a place to wait; ShowSubRow moves the list when a row opens.
        if (auto* box = qobject_cast<QBoxLayout*>(rows->layout())) box->insertWidget(0, view.SubRowList);
        view.SubRowList->setVisible(false);
    }
}

void OrgHomeMilestones::InitList(const std::vector<Row>& rows)
{
    view.EmptyPlaceholder->setVisible(rows.empty());
    view.rows.Fill(rows, [this](UserMilestoneWidgetRow& row, const Row& r, int j) {
        row.Count->SetText(QString::number(r.Count));
        row.Text->SetText(r.Text);
        // If a refill hands back an existing row, its old listener would stay beside the new one,
        // and one click would open the row and close it again.
        row.ArrowBtn->onClick.RemoveAllListeners();
        // The sub-rows are copied into the listener because the caller's list may be gone by the
        // time of the click.
        row.ArrowBtn->onClick.AddListener(this, [this, j, subRows = r.SubRows] { ShowSubRow(j, subRows); });
    });
}

void OrgHomeMilestones::ShowSubRow(int idx, const std::vector<SubRow>& subRows)
{
    // The open row is closed first, whichever row was clicked. With row 1 open, a click on row 3
    // turns arrow 1 back, sets OpenRow to 3 and turns arrow 3; a second click on row 3 turns its
    // arrow back, sets OpenRow to -1 and stops there.
    if (OpenRow >= 0)
        if (UserMilestoneWidgetRow* open = view.rows.At(OpenRow)) open->SwitchArrowRotation();
    view.SubRowList->setVisible(false);
    if (idx == OpenRow) {
        OpenRow = -1;
        return;
    }
    OpenRow = idx;
    UserMilestoneWidgetRow* row = view.rows.At(idx);
    if (row) row->SwitchArrowRotation();
    // Read once, so that all sub-rows are formatted against the same day even around midnight.
    // Today, when set, replaces the system date.
    const QDate today = Today ? Today() : QDate::currentDate();
    view.subRows.Fill(subRows, [this, today](UserMilestoneWidgetSubRow& sub, const SubRow& s) {
        sub.Username->SetText(s.Username);
        sub.Date->SetText(MilestoneText::FormatDate(s.Date, today));
        // The sub-row may have served another milestone, so a running loader, a disabled button
        // and an old listener are cleared first.
        sub.DashboardLoader->setVisible(false);
        sub.DashboardButton->SetInteractable(true);
        sub.DashboardButton->onClick.RemoveAllListeners();
        if (s.IsShowDashboardButton) {
            // The listener takes copies, because sub and s are references that last only for this
            // fill.
            sub.DashboardButton->onClick.AddListener(
                this, [this, button = sub.DashboardButton, loader = sub.DashboardLoader, instance = s.UserInstance] {
                    OpenTraineeDashboard(button, loader, instance);
                });
        }
        sub.DashboardButton->setVisible(s.IsShowDashboardButton);
    });
    // Right below row idx.
    if (QWidget* rowWidget = view.rows.RowWidget(idx); rowWidget && rowWidget->parentWidget() == view.SubRowList->parentWidget()) {
        if (auto* box = qobject_cast<QBoxLayout*>(rowWidget->parentWidget()->layout())) {
            // Removed before the row's index is read, as the removal can shift it. From list, row
            // 0, row 1, row 2, opening row 1 leaves row 1 at index 1, and inserting at 2 gives row
            // 0, row 1, list, row 2.
            box->removeWidget(view.SubRowList);
            box->insertWidget(box->indexOf(rowWidget) + 1, view.SubRowList);
        }
    }
    // Shown last, when it is already filled and in place.
    view.SubRowList->setVisible(true);
}

void OrgHomeMilestones::OpenTraineeDashboard(QPointer<Button> button, QPointer<QWidget> loader, const QString& userInstance)
{
    if (!button || !loader) return;
    button->SetInteractable(false);
    loader->setVisible(true);
    if (!OpenDashboard) return;
    // The callback handles failure only. Both pointers are tested again because a widget can be
    // destroyed while the dashboard is opening, and WhileAlive drops the toast as well once this
    // list is gone.
    OpenDashboard(userInstance, WhileAlive(this, [button, loader] {
                      if (button) button->SetInteractable(true);
                      if (loader) loader->setVisible(false);
                      Toasts::Show(NotificationType::ERROR,
                                   QStringLiteral("The trainee's dashboard could not be opened."), 8);
                  }));
}

Builder::Item OrgHomeMilestones::List(OrgHomeMilestonesView& view)
{
    // Within this class plain List and Row mean its own members, so the Builder ones need their
    // prefix.
    return Builder::Column{
        Text(QStringLiteral("No milestones have been reached recently."), TextStyles::BodyMuted())
            .Name("MilestonesEmpty")
            .Visible(false)
            .Bind(view.EmptyPlaceholder),
        Builder::List<UserMilestoneWidgetRow>(view.rows, [](UserMilestoneWidgetRow& row) {
            // The arrow is a separate label stacked on an empty button of the same size, which
            // lets SwitchArrowRotation change the sign without touching the button.
            return Builder::Row{Card(SurfaceStyles::Pill(), {Text(QString(), TextStyles::Badge()).TextAlign(Qt::AlignCenter).Bind(row.Count)})
                           .Margins(Insets::Chip),
                       Text(QString(), TextStyles::Body().WithWrap()).Stretch(1).Bind(row.Text),
                       Stack{PushButton(QString(), ButtonStyles::Ghost()).Name("MilestoneArrow").FixedSize(IconSize::L, IconSize::L).Bind(row.ArrowBtn),
                             Text(kArrowDown, TextStyles::BodyStrong()).TextAlign(Qt::AlignCenter).FixedSize(IconSize::L, IconSize::L).Bind(row.Arrow)}}
                .Spacing(Space::M)
                .Name("MilestoneRow");
        }).Spacing(Space::S),
        Builder::Column{Builder::List<UserMilestoneWidgetSubRow>(view.subRows, [](UserMilestoneWidgetSubRow& sub) {
                   return Builder::Row{Text(QString(), TextStyles::BodyStrong()).Stretch(1).Bind(sub.Username),
                              Text(QString(), TextStyles::Caption()).Bind(sub.Date),
                              Picture()
                                  .FixedSize(IconSize::S, IconSize::S)
                                  .With([](::Image* image) {
                                      image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                                      Engine::AddComponent<LoadingIconRotation>(image);
                                  })
                                  .Visible(false)
                                  .Bind(sub.DashboardLoader),
                              PushButton(QStringLiteral("Dashboard"), ButtonStyles::Secondary()).Name("MilestoneDashboardButton").Bind(sub.DashboardButton)}
                       .Spacing(Space::M)
                       .Margins(Insets::Chip)
                       .Name("MilestoneSubRow");
               }).Spacing(Space::XS)}
            .Margins(0)
            .Name("MilestoneSubRows")
            .Bind(view.SubRowList),
    }
        .Spacing(Space::S)
        .Margins(0);
}
