#pragma once
// The organisation home's activity ring: the four activity counts as ring segments, the total
// with the pending trainees, one label per bucket, and a placeholder over the ring while no
// trainee has trained (inviting the first ones when the user may add trainees).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/builder/BuilderItem.h"
#include "ui/charts/PieChart.h"

#include <QPointer>
#include <functional>

struct OrgHomeTorusView {
    QPointer<PieChart> Torus;
    QPointer<Label> TotalUsersCount, PendingUsersCount, ActiveUsersTxt, InactiveUsersTxt, RecentlyActiveUsersTxt,
        RecentlyInactiveUsersTxt;
    QPointer<QWidget> PlaceholderParent;
    QPointer<Button> PlaceholderButton;  // over the whole placeholder
    QPointer<Label> PlaceholderTitle, PlaceholderSubTitle;
};

class OrgHomeTorus : public Behaviour {
    Q_OBJECT
public:
    // The ring's segments, in order.
    static inline const QStringList Categories{QStringLiteral("Active"), QStringLiteral("RecentlyActive"),
                                               QStringLiteral("RecentlyInactive"), QStringLiteral("Inactive")};

    explicit OrgHomeTorus(OrgHomeTorusView built);
    const OrgHomeTorusView view;

    // Whether the user may add trainees (owners, and trainers with the right).
    std::function<bool()> CanAddUsers;
    // The placeholder's action: the users table with the create-user popup.
    std::function<void()> OnClickPlaceholder;

    void SetTorusData(int activeUsers, int inactiveUsers, int recentlyActiveUsers, int recentlyInactiveUsers,
                      int usersWithNoSession);
    void ClickPlaceholder();

    // The ring with its total at the centre and the placeholder over it.
    static Builder::Item Ring(OrgHomeTorusView& view);
};
