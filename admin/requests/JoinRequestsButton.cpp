/*
 * Builds the button and its count badge as one row, then attaches an AlertChild to the badge.
 */
#include "admin/requests/JoinRequestsButton.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"

JoinRequestsButton JoinRequestsButton::Build(QWidget* parent)
{
    using namespace Builder;
    JoinRequestsButton b;
    // Needed only during the build: AlertChild receives both pointers below. The badge starts
    // hidden with "0", so nothing shows before a count is set.
    QPointer<QWidget> pill;
    QPointer<Label> count;
    b.root = Row{PushButton(QStringLiteral("Join requests"), ButtonStyles::Secondary()).Name(QStringLiteral("JoinRequestsButton")).Bind(b.button),
                 Card(SurfaceStyles::Pill(), {Text(QStringLiteral("0"), TextStyles::Badge()).TextAlign(Qt::AlignCenter).Bind(count)})
                     .Margins(Insets::Badge)
                     .Name(QStringLiteral("JoinRequestsBadge"))
                     .Visible(false)
                     .Bind(pill)}
                 .Spacing(Space::XS)
                 .Margins(Insets::None)
                 .Name(QStringLiteral("JoinRequests"))
                 .Make(parent);
    b.badge = Engine::AddComponent<AlertChild>(pill);
    b.badge->_icon = pill;
    b.badge->_count = count;
    return b;
}
