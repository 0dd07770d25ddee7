#pragma once
// The organisation home's statistics block, from one "admin/GetOrgStats" reply: the activity
// ring with its five count buttons, the stat cards and the recent milestones. The counts and
// the cards open the users table filtered to the matching trainees. It loads when it first
// becomes active and again on each organisation-record reload (RefreshDashboard); the last
// reply to arrive draws. A failed or empty reply shows an error in place of the block.
#include "dashboards/OrganizationPages.h"
#include "dashboards/orghome/OrgHomeMilestones.h"
#include "dashboards/orghome/OrgHomeTorus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/OrgHomeRecords.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <array>

struct OrgStatCardView {
    QPointer<QWidget> card, tooltipMark;
    QPointer<Button> button;  // over the whole card
    QPointer<Label> value, label;
    QPointer<TooltipHoverItem> tooltip;
};

struct OrganizationHomeStatsView {
    QPointer<QWidget> Loader, content;
    QPointer<Label> error;
    OrgHomeTorusView torus;
    QPointer<Button> PendingUsers, ActiveUsers, RecentlyActiveUsers, InactiveUsers, RecentlyInactiveUsers;
    std::array<OrgStatCardView, 3> OrgStatCards;
    OrgHomeMilestonesView milestones;
};

class OrganizationHomeStats : public Behaviour {
    Q_OBJECT
public:
    static inline const QString ExternalTooltip = QStringLiteral(
        "External users are accounts that are billed independently. They do not face the same restrictions as standard users.");
    static inline const QString RemoteTooltip = QStringLiteral(
        "Remote users are accounts that are billed independently. They do not face the same restrictions as standard users.");
    static inline const QString ErrorText = QStringLiteral("The organisation's figures could not be loaded.");

    explicit OrganizationHomeStats(OrganizationHomeStatsView built);
    const OrganizationHomeStatsView view;
    QPointer<OrgHomeTorus> Torus;
    QPointer<OrgHomeMilestones> Milestones;
    // Switches the dashboard to its organisation page (after the table was chosen).
    std::function<void()> OpenOrganizationPage;

    void RefreshDashboard();
    void GoToUserTableWithFilter(const QString& key, const QStringList& values);
    void GoToUserTableWithFilters(const OrgTableFilters& filters);
    // Draws one reply's data.
    void Show(const GetOrgStatsResponseData& data);
    // The card's click by its label (the first matching rule), none when it is inert.
    static std::optional<OrgTableFilters> CardFilters(const QString& label);
    static std::vector<OrgHomeMilestones::Row> MilestoneRows(const std::vector<CoachMilestone>& milestones);

    // The block: ring, count buttons, cards and milestones, built into the view.
    static Builder::Item Block(OrganizationHomeStatsView& view);
    // Attaches the block's components to its built view.
    static OrganizationHomeStats* Attach(QWidget* host, OrganizationHomeStatsView view);

protected:
    void Start() override;

private:
    Task Fetch();
    void ShowLoading(bool loading, const QString& error = {});
    int _refreshes = 0;  // the newest refresh's number; older replies do not draw over it
};
