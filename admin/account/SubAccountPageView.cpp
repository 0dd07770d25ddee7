/*
 * Builds the widget tree of the family page and attaches its controller. The row template is
 * handed to the list, which applies it to the entries that SubAccountPage::Build fills in later.
 * The bound pointers gather in a local view, which moves into the page component as the last step.
 */
#include "admin/account/SubAccountPageView.h"

#include "admin/account/SubAccountPage.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/AccountTheme.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

namespace {
using namespace Builder;

// Binds the widgets of one row into the slots of the given view. The label, status text and button
// captions start empty, as they depend on the entry. The root must be bound too, because
// SubAccountPage::Build attaches the SubAccount to it.
Item RowItem(SubAccountView& row)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Text(QString(), TextStyles::SectionTitle()).Name("SubAccountLabel").Bind(row._label), Spacer(),
                     Card(SurfaceStyles::TileOverlay(),
                          {Row{Picture()
                                   .FixedSize(AccountTheme::StatusIcon, AccountTheme::StatusIcon)
                                   .Name("SubAccountStatusImage")
                                   .Bind(row._statusImage),
                               Text(QString(), TextStyles::Badge()).Name("SubAccountStatusText").Bind(row._statusText)}
                               .Spacing(Space::XS_S)})
                         .Margins(Insets::Chip)},
                 Row{Field(Styles::Field(), QStringLiteral("E-mail address")).Name("SubAccountEmail").Stretch(1).Bind(row._email),
                     PushButton(QString(), ButtonStyles::Secondary()).Name("SubAccountButtonOne").Bind(row._buttonOne),
                     PushButton(QString(), ButtonStyles::Primary()).Name("SubAccountButtonTwo").Bind(row._buttonTwo)}
                     .Spacing(Space::M)})
        .Margins(Insets::Section)
        .Spacing(Space::S)
        .MaximumWidth(AccountTheme::FamilyRowWidth)
        .Name("SubAccount")
        .Bind(row.root);
}
}

SubAccountPage* SubAccountPageView::Create(QWidget* host)
{
    SubAccountPageView v;
    QPointer<Image> spinner;
    // The blocker and loader are siblings of the scroll area, not parts of a row, so one pair
    // serves all the rows and does not scroll away with the list. Both start hidden.
    Stack{Scroll{Column{Text(QStringLiteral("Family"), TextStyles::Heading()),
                        Text(QString(), TextStyles::BodyMuted().WithWrap()).Name("FamilySummary").Bind(v._summary),
                        List<SubAccountView>(v._subAccountsContainer, RowItem).Spacing(Space::M),
                        Spacer()}
                     .Spacing(Space::L)
                     .Margins(Insets::DashboardPage)},
          Custom<QWidget>([](QWidget* p) { return new QWidget(p); }).Name("SubAccountBlocker").Visible(false).Bind(v._subAccountBlocker),
          Card(SurfaceStyles::Menu(),
               {Row{Picture()
                        .FixedSize(IconSize::S, IconSize::S)
                        .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                        .Bind(spinner),
                    Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())}
                    .Spacing(Space::S)})
              .Margins(Insets::Chip)
              .Align(Qt::AlignCenter)
              .Name("SubAccountLoader")
              .Visible(false)
              .Bind(v._subAccountLoader)}
        .Fill(host);
    // The spinner is needed just for this step, so it stays out of the view. It can be used only
    // after the tree above has bound it.
    Engine::AddComponent<LoadingIconRotation>(spinner);
    // The view is moved from here, so nothing may read v afterwards.
    return Engine::AddComponent<SubAccountPage>(host, std::move(v));
}
